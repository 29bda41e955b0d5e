#pragma once
// The access to what builds a generic feature: the object through which its operation is reached.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGenericFeatureAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeatureAccess);

 public:
  /// The feature that gives access to the operation; E_FAIL when none is set.
  virtual HRESULT GetOperationAccess(QORISpecObject_var& access) = 0;
};
using QORIZviGenericFeatureAccess_var = QORHandle<QORIZviGenericFeatureAccess>;
