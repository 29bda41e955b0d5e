#pragma once
// A plane surface: origin, two orthonormal directions; (u, v) are distances along them.

#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathPlane.h"

class QORPlane : public QORSurface {
  QOR_CLASS(QORPlane);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Plane; }
  QORMathPlane GetMathPlane() const;
  QORMathPoint GetOrigin() const { return GetMathPlane().GetOrigin(); }
  QORMathDirection GetNormal() const { return GetMathPlane().GetNormal(); }

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
using QORPlane_var = QORHandle<QORPlane>;
