#pragma once
// The freeze of an internal copy's result: a frozen copy keeps its result and no longer follows its source.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviResultFreeze : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviResultFreeze);

 public:
  virtual HRESULT Freeze() = 0;
  virtual HRESULT Unfreeze() = 0;
  /// 1 while the result is frozen.
  virtual int IsFrozen() = 0;
};
using QORIZviResultFreeze_var = QORHandle<QORIZviResultFreeze>;
