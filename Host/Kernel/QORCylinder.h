#pragma once
// A cylinder surface: axis origin and direction, radius; u is the angle about the axis, v the height.

#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathAxis.h"

class QORCylinder : public QORSurface {
  QOR_CLASS(QORCylinder);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Cylinder; }
  QORMathPoint GetAxisOrigin() const;
  QORMathDirection GetAxisDirection() const;
  /// The surface's own axis system: the origin, the direction of u = 0, the direction of u = pi/2 and the
  /// axis.
  QORMathAxis GetAxis() const;
  double GetRadius() const;

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
using QORCylinder_var = QORHandle<QORCylinder>;
