#pragma once
// The display that a feature pasted as a specification takes from what uses it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMuiCCPGraphicAttribute : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiCCPGraphicAttribute);

 public:
  virtual HRESULT ApplyGraphicAttribute() = 0;
};
using QORIMuiCCPGraphicAttribute_var = QORHandle<QORIMuiCCPGraphicAttribute>;
