#pragma once
// The delegate side of a feature that resolves its geometry through a delegate object.

#include "Host/Modeler/QORIZviContract.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDelegateAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateAccess);

 public:
  /// The contract the delegate resolves with (null when none); a feature without its delegate yet builds it
  /// first.
  virtual HRESULT GetContract(QORIZviContract_var& contract) = 0;
};
using QORIZviDelegateAccess_var = QORHandle<QORIZviDelegateAccess>;
