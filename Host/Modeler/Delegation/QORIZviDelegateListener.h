#pragma once
// What a delegate tells its listeners.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDelegateListener : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateListener);

 public:
  /// The delegate goes away: the listener stops listening to it.
  virtual HRESULT OnDelegateRemove() = 0;
  /// What the delegate stands for was modified: the listener checks what it took from it.
  virtual HRESULT OnDelegateModify() = 0;
  /// The delegate resolved again.
  virtual HRESULT OnDelegateUpdate() = 0;
};
using QORIZviDelegateListener_var = QORHandle<QORIZviDelegateListener>;
