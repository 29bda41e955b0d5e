#pragma once
// Marks a product input that stands for its context (the assembly around the part) rather than for a part
// of the product.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrdContextInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdContextInput);

 public:
  /// The context the input stands for; E_FAIL when it cannot be reached.
  virtual HRESULT GetContext(QORBaseUnknown_var& context) = 0;
};
using QORIPrdContextInput_var = QORHandle<QORIPrdContextInput>;
