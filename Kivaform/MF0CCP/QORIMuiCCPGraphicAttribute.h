#pragma once
// The display that a feature pasted as a specification takes from what uses it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMuiCCPGraphicAttribute : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiCCPGraphicAttribute);

 public:
  static constexpr const char* kIdentifier = "{D2F6573E-41D4-11D4-947E-0004AC961C60}";

  virtual HRESULT ApplyGraphicAttribute() = 0;
};
using QORIMuiCCPGraphicAttribute_var = QORHandle<QORIMuiCCPGraphicAttribute>;
