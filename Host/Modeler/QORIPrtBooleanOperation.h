#pragma once
// A boolean operation of the part: it consumes a body and combines it with the body it lies in.

#include "Host/Features/QORISpecObject.h"

class QORIPrtBooleanOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtBooleanOperation);

 public:
  /// The body that the operation consumes.
  virtual QORISpecObject_var GetBody() = 0;
};
using QORIPrtBooleanOperation_var = QORHandle<QORIPrtBooleanOperation>;
