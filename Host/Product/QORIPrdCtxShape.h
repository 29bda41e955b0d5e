#pragma once
// A shape designed in the context of a product: it can be cut off from that context, keeping what it has.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrdCtxShape : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdCtxShape);

 public:
  /// Breaks what ties the shape to its context.
  virtual HRESULT IsolateFromContext() = 0;
};
using QORIPrdCtxShape_var = QORHandle<QORIPrdCtxShape>;
