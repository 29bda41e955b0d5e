#pragma once
// A cone surface: axis, the radius of the section through the axis origin, and the half angle at the
// apex; u is the angle about the axis, v the distance along a generatrix.

#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathAxis.h"

class QORCone : public QORSurface {
  QOR_CLASS(QORCone);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Cone; }
  QORMathPoint GetAxisOrigin() const;
  QORMathDirection GetAxisDirection() const;
  /// The surface's own axis system: the origin, the direction of u = 0, the direction of u = pi/2 and the
  /// axis.
  QORMathAxis GetAxis() const;
  double GetRadius() const;
  /// The half angle at the apex, in radians.
  double GetHalfAngle() const;
  QORMathPoint GetApex() const;

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
using QORCone_var = QORHandle<QORCone>;
