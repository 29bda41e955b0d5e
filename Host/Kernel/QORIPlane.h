#pragma once
// The plane interface of the kernel: what an object that stands for a plane answers without being a surface
// of a factory (a plane computed again at every request from other features). Objects that cannot answer
// one of its operations refuse it with their own error.

#include "Host/Kernel/QORTolerance.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIPlane : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPlane);

 public:
  /// The tolerance the plane is computed to.
  virtual const QORTolerance& GetTolerance() = 0;
  /// The plane's axis: its origin and two directions.
  virtual QORMathPlane GetAxis() = 0;
  virtual void GetAxis(QORMathPoint& origin, QORMathDirection& first, QORMathDirection& second) = 0;
  virtual void GetAxis(QORMathPlane& axis) = 0;
  virtual void GetOriginAndNormal(QORMathPoint& origin, QORMathDirection& normal) = 0;
  /// Gives the plane another axis.
  virtual void SetAxis(const QORMathPlane& axis) = 0;
};
using QORIPlane_var = QORHandle<QORIPlane>;
