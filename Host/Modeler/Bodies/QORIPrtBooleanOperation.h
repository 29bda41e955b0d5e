#pragma once
// A boolean operation of the part: it consumes a body and combines it with the body it lies in.

#include "Host/Features/QORISpecObject.h"

class QORIPrtBooleanOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtBooleanOperation);

 public:
  /// The body that the operation consumes.
  virtual QORISpecObject_var GetBody() = 0;
  /// The first operand: the geometry of the shape that the operation combines the body into; empty when the
  /// operation starts its chain.
  virtual QORISpecObject_var GetFirstOperand() = 0;
  /// The second operand: the geometry that the consumed body gives out; empty when the body gives none.
  virtual QORISpecObject_var GetSecondOperand() = 0;
};
using QORIPrtBooleanOperation_var = QORHandle<QORIPrtBooleanOperation>;
