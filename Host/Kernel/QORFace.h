#pragma once
// A face: a cell of dimension 2, a bounded piece of a surface.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSurface.h"

class QORFace : public QORCell {
  QOR_CLASS(QORFace);

 public:
  short GetDimension() const override { return 2; }
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Face; }
  QORGeometry_var GetGeometry() const override;
  /// The surface, bounded by the face's parameter rectangle.
  QORSurface_var GetSurface() const;
  /// The parameter rectangle around the face.
  QORSurLimits GetParamLimits() const;
  /// 1 when the face's material side follows the surface normal, -1 when it is opposite.
  int GetOrientationToSurface() const;
  /// The face's normal at (u, v): the surface normal times GetOrientationToSurface. A solid's outside
  /// is this normal times the face's orientation in its domain (QORBody::GetCellDomains).
  QORMathDirection EvalNormal(double u, double v) const;
  /// A parameter inside the face near its middle, and the point there.
  void EstimateCenterParam(double& u, double& v) const;
  QORMathPoint EstimateCenter() const override;
  double GetArea() const;
  /// 1 when the point lies in the face (on its surface and inside its boundary, within the resolution).
  int IsPointInside(const QORMathPoint& point) const;

 private:
  friend class QORKernelAccess;
  using QORCell::QORCell;
};
using QORFace_var = QORHandle<QORFace>;
using QORListPtrQORFace = QORList<QORFace*>;
using QORListValQORFace_var = QORList<QORFace_var>;
