#pragma once
// The building of a B-rep feature's delegate: the feature's selector resolved at the level that its
// resolution contract caches, and the first access found asked for the delegate under that contract.

#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"

class QORZvrBrepFtrDelegateServices {
 public:
  QORZvrBrepFtrDelegateServices() = delete;

  /// S_OK with the delegate; E_FAIL, with none, when a step fails (each leaves its breadcrumb).
  static HRESULT BuildDelegate(const QORBaseUnknown_var& feature, const QORIZviContract_var& contract,
                               QORIZviDelegateObject_var& delegate);
};
