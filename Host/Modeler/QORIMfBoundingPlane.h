#pragma once
// The bounding plane: a plane of a supporting feature and the side of it that bounds.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfBoundingPlane : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBoundingPlane);

 public:
  /// Sets the feature that supports the plane and the side value.
  virtual void SetSupportAndSide(const QORISpecObject_var& support, const QORUnicodeString& side) = 0;
};
using QORIMfBoundingPlane_var = QORHandle<QORIMfBoundingPlane>;
