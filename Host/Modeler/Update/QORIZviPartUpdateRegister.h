#pragma once
// The features that a part keeps registered for its update.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviPartUpdateRegister : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartUpdateRegister);

 public:
  /// Registers a mechanical feature: S_OK, S_FALSE when it was already, E_FAIL for anything else.
  virtual HRESULT Register(const QORBaseUnknown_var& feature) = 0;
  /// Whether the feature is registered; E_FAIL when it is no mechanical feature.
  virtual HRESULT IsRegistered(const QORBaseUnknown_var& feature, bool& registered) = 0;
};
using QORIZviPartUpdateRegister_var = QORHandle<QORIZviPartUpdateRegister>;
