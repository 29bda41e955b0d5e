#pragma once
// Whether an element is taken in its inverse orientation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIOrientationFlag : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOrientationFlag);

 public:
  /// 1 when inversed, 0 otherwise.
  virtual int IsInversed() = 0;
  virtual void SetInverse(int inverse) = 0;
  /// The element in the inverse orientation.
  virtual HRESULT GetInverse(QORBaseUnknown_var& inverse) = 0;
};
using QORIOrientationFlag_var = QORHandle<QORIOrientationFlag>;
