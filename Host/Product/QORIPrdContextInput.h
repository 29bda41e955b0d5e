#pragma once
// Marks a product input that stands for its context (the assembly around the part) rather than for a part
// of the product: through a connector of a product of that assembly it reaches an element placed there.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrdContextInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdContextInput);

 public:
  /// The context the input stands for: the place of the designed product in the assembly, an instance of
  /// it; E_FAIL when it cannot be reached.
  virtual HRESULT GetContext(QORBaseUnknown_var& context) = 0;
  /// The connector through which the input reaches its element; E_FAIL before it is linked.
  virtual HRESULT GetConnector(QORBaseUnknown_var& connector) = 0;
  /// Links the input to a connector of a product, or to the connector that a publication publishes;
  /// E_INVALIDARG, the input unchanged, for anything else.
  virtual HRESULT LinkToConnector(const QORBaseUnknown_var& connector) = 0;
};
using QORIPrdContextInput_var = QORHandle<QORIPrdContextInput>;
