#pragma once
// The comparison of what a link copied with what its target now holds, answered by the objects that copy
// the value of another element.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIExternalLinkCompareValues : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinkCompareValues);

 public:
  /// Sets same to 1 when the copied value equals the target's, 0 when it differs; E_FAIL when the two cannot
  /// be compared (the target is not loaded).
  virtual HRESULT CompareWithTarget(int& same) = 0;
};
using QORIExternalLinkCompareValues_var = QORHandle<QORIExternalLinkCompareValues>;
