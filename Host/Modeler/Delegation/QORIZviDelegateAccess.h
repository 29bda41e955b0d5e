#pragma once
// The delegate side of a geometry access: the contract it resolves with, what it designates and the feature
// it resolves in. A feature that resolves its geometry through a delegate answers it as well.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDelegateAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateAccess);

 public:
  /// The contract the delegate resolves with (null when none); a feature without its delegate yet builds it
  /// first.
  virtual HRESULT GetContract(QORIZviContract_var& contract) = 0;
  /// What the access designates: 2 a sub-element of a result (a B-rep access), 1 a whole feature.
  virtual HRESULT GetAccessType(int& type) = 0;
  /// The feature the designated element is resolved in; null when it cannot be had.
  virtual HRESULT GetFeature(QORISpecObject_var& feature) = 0;
};
using QORIZviDelegateAccess_var = QORHandle<QORIZviDelegateAccess>;
