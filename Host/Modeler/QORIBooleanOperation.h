#pragma once
// A boolean feature as its own type describes it: the body it brings into the body it lies in.

#include "Host/Features/QORISpecObject.h"

class QORIBooleanOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBooleanOperation);

 public:
  /// The body that the operation brings in; empty while none is set.
  virtual QORISpecObject_var GetBody() = 0;
};
using QORIBooleanOperation_var = QORHandle<QORIBooleanOperation>;
