#pragma once
// The listeners of a delegate: objects told when what the delegate stands for changes.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDelegateDispatcher : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateDispatcher);

 public:
  /// Adds a listener (an object that answers QORIZviDelegateListener), held weakly; S_FALSE when it listens
  /// already, E_INVALIDARG for none.
  virtual HRESULT AddDelegateListener(const QORBaseUnknown_var& listener) = 0;
  /// S_FALSE when it did not listen, E_INVALIDARG for none.
  virtual HRESULT RemoveDelegateListener(const QORBaseUnknown_var& listener) = 0;
};
using QORIZviDelegateDispatcher_var = QORHandle<QORIZviDelegateDispatcher>;
