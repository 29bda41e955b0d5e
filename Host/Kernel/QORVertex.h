#pragma once
// A vertex: a cell of dimension 0 on a point.
//
// A vertex is named by the faces around it. Two kinds of vertex need more than that, and answer it here:
// - the vertex where a face's boundary collapses to a point (the poles of a sphere, the apex of a cone)
//   is a pole of that face: GetPoleSide tells which side of the face's parameters it closes, so that the
//   two poles of a sphere, which have the same single face, are told apart;
// - the vertex of a closed edge (the one vertex of a full circle) has the faces of its edge around it; it
//   is told from its edge by its dimension, and QOREdge::IsClosed names the edge that carries it.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORPoint.h"

class QORFace;

/// A side of a face's parameter rectangle.
enum class QORParamSide : int { None = 0, UMin = 1, UMax = 2, VMin = 3, VMax = 4 };

class QORVertex : public QORCell {
  QOR_CLASS(QORVertex);

 public:
  short GetDimension() const override { return 0; }
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Vertex; }
  QORGeometry_var GetGeometry() const override;
  QORPoint_var GetPoint() const;
  QORMathPoint GetMathPoint() const;
  QORMathPoint EstimateCenter() const override { return GetMathPoint(); }
  /// The side of `face`'s parameters that collapses onto this vertex; None when the vertex is no pole of it.
  QORParamSide GetPoleSide(const QORFace* face) const;

 private:
  friend class QORKernelAccess;
  using QORCell::QORCell;
};
using QORVertex_var = QORHandle<QORVertex>;
using QORListPtrQORVertex = QORList<QORVertex*>;
