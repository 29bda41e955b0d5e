#pragma once
// Whether a feature was made in the context of another feature, whose own descendants hold it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviContextualManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviContextualManager);

 public:
  /// `contextual` non-zero for a contextual element; the implementation presets it to 0.
  virtual HRESULT IsContextual(int& contextual) = 0;
};
using QORIZviContextualManager_var = QORHandle<QORIZviContextualManager>;
