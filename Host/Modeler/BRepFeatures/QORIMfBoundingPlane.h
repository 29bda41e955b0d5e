#pragma once
// The bounding plane: one of the six planes around a sketch-based shape feature (its support), named by a
// side keyword. Its plane is computed from the support at every request.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfBoundingPlane : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBoundingPlane);

 public:
  /// The bounded feature; raises when the bounding plane has none yet.
  virtual QORISpecObject_var GetSupport() = 0;
  /// The side keyword, as it was stored.
  virtual QORUnicodeString GetSide() = 0;
  /// Stores the support and the side, and puts the bounding plane under the support in the mechanical tree.
  virtual void SetSupportAndSide(const QORISpecObject_var& support, const QORUnicodeString& side) = 0;
};
using QORIMfBoundingPlane_var = QORHandle<QORIMfBoundingPlane>;
