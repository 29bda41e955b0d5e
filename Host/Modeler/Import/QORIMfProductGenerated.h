#pragma once
// Features that a product generated in a part, and their isolation: such a feature keeps its result and no
// longer follows the product.

#include "Host/Runtime/QORBaseUnknown.h"

/// Marks a feature generated from the product around its part.
class QORIMfProductGenerated : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfProductGenerated);
};
using QORIMfProductGenerated_var = QORHandle<QORIMfProductGenerated>;

class QORIIsolate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIIsolate);

 public:
  /// Cuts the object off from what generated it; `mode` 0 keeps its current result.
  virtual HRESULT Isolate(int mode) = 0;
};
using QORIIsolate_var = QORHandle<QORIIsolate>;
