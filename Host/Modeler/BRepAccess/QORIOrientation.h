#pragma once
// The orientation and a representative point of an element in a body.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIOrientation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOrientation);

 public:
  /// The orientation of the element in the body (its own when null); 0 when it has none.
  virtual int GetOrientation(const QORBody_var& body) = 0;
  /// A representative point of the element in the body (its own when null); (0, 0, 0) when none.
  virtual void GetFavoritePoint(double point[3], const QORBody_var& body) = 0;
};
using QORIOrientation_var = QORHandle<QORIOrientation>;
