#pragma once
// An edge: a cell of dimension 1 on a curve, from a start vertex to an end vertex (one vertex when closed).
//
// An edge is named by its two faces. The kernel settles the edges that do not fit that plainly:
// - a seam edge, where a periodic face (a cylinder, a cone, a sphere) closes on itself, bounds that one
//   face on both sides: the body gives that face twice for it, once for each side, and IsSeam answers 1;
// - a degenerate edge, where a face's boundary collapses to a point (a sphere's pole, a cone's apex), is
//   not a cell at all: no body lists it and no journal reports it; its vertex is a pole of the face
//   (QORVertex::GetPoleSide);
// - a closed edge (a full circle) has one vertex, both its start and its end.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Math/QORMathVector.h"

class QORFace;

class QOREdge : public QORCell {
  QOR_CLASS(QOREdge);

 public:
  short GetDimension() const override { return 1; }
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Edge; }
  QORGeometry_var GetGeometry() const override;
  /// The curve, bounded by the edge's parameters.
  QORCurve_var GetCurve() const;
  /// The curve parameters of the start and the end vertex; start below end.
  void GetParams(double& start, double& end) const;
  /// 1 when the edge runs along its curve, -1 against it.
  int GetOrientationToCurve() const;
  QORVertex_var GetStartVertex() const;
  QORVertex_var GetEndVertex() const;
  /// 1 when the start and the end vertex are one.
  int IsClosed() const;
  /// 1 when the edge bounds `face` on both sides (a seam); 0 otherwise or when it does not bound it.
  int IsSeam(const QORFace* face) const;
  double GetLength() const;
  QORMathPoint EstimateCenter() const override;
  /// The unit tangent at the curve parameter, in the edge's sense.
  QORMathVector EvalTangent(double parameter) const;

 private:
  friend class QORKernelAccess;
  using QORCell::QORCell;
};
using QOREdge_var = QORHandle<QOREdge>;
using QORListPtrQOREdge = QORList<QOREdge*>;
