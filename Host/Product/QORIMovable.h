#pragma once
// An object placed in an assembly: a product instance, whose position composes those of its fathers.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMovable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMovable);

 public:
  /// The position of the object in its root product.
  virtual HRESULT GetAbsPosition(QORMathTransformation& position) = 0;
};
using QORIMovable_var = QORHandle<QORIMovable>;
