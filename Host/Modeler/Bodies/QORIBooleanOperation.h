#pragma once
// A boolean feature as its own type describes it: the operand it brings into the shape it lies in.

#include "Host/Features/QORISpecObject.h"

class QORIBooleanOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBooleanOperation);

 public:
  /// The second operand: the geometry that the body it brings in gives out; empty while it brings none.
  virtual QORISpecObject_var GetSecondOperand() = 0;
};
using QORIBooleanOperation_var = QORHandle<QORIBooleanOperation>;
