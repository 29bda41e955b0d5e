#pragma once
// Delegates and what makes them: an object that can be designated under a resolution contract (a B-rep
// access, a feature) builds the delegate that stands for it.

#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// A delegate as its users hold it; it answers QORIZviGeometryAccess.
class QORIZviDelegateObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateObject);
};
using QORIZviDelegateObject_var = QORHandle<QORIZviDelegateObject>;
using QORListPtrQORIZviDelegateObject = QORList<QORIZviDelegateObject_var>;

class QORIZviDelegateBuilder : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateBuilder);

 public:
  /// The delegate that stands for the object under the contract (an existing one when there is one).
  virtual HRESULT CreateDelegate(QORIZviContract_var contract, QORIZviDelegateObject_var& delegate) = 0;
  /// The existing delegates of the object under each contract.
  virtual HRESULT GetDelegates(const QORListPtrQORIZviContract& contracts,
                               QORListPtrQORIZviDelegateObject& delegates) = 0;
};
using QORIZviDelegateBuilder_var = QORHandle<QORIZviDelegateBuilder>;
