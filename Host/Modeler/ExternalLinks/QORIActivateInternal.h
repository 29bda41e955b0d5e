#pragma once
// The activity of imported and linked datum features, which keep it apart from the mechanical properties.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIActivateInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIActivateInternal);

 public:
  /// Writes 0 into `state` for an active feature, 1 for an inactive one.
  virtual HRESULT GetActivityState(int& state) = 0;
  virtual HRESULT ActivateInternal() = 0;
  virtual HRESULT InActivateInternal() = 0;
};
using QORIActivateInternal_var = QORHandle<QORIActivateInternal>;
