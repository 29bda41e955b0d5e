#pragma once
// A point geometry: the geometry of a vertex, or a bare point of a factory.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Math/QORMathPoint.h"

class QORPoint : public QORGeometry {
  QOR_CLASS(QORPoint);

 public:
  QORPoint(QORGeoFactory* factory, const QORMathPoint& point, std::int32_t tag = 0);

  QORGeometryType GetGeometryType() const override { return QORGeometryType::Point; }
  QORMathPoint GetMathPoint() const { return point_; }
  QORMathBox GetBoundingBox() const override { return QORMathBox(point_, point_); }
  void GetCoord(double& x, double& y, double& z) const { point_.GetCoord(x, y, z); }
  void SetCoord(double x, double y, double z) { point_.SetCoord(x, y, z); }

 private:
  QORMathPoint point_;
};
using QORPoint_var = QORHandle<QORPoint>;
/// A point made in a factory for a computation, as the operators take it.
using QORCartesianPoint = QORPoint;
