#pragma once
// A wireframe or surface split: an element cut by another, keeping one side.

#include "Host/Features/QORISpecObject.h"

class QORIWFSSplit : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSSplit);

 public:
  /// The element that is cut; empty while none is set.
  virtual QORISpecObject_var GetElemToCut() = 0;
  /// The element that cuts it; empty while none is set.
  virtual QORISpecObject_var GetCuttingElem() = 0;
};
using QORIWFSSplit_var = QORHandle<QORIWFSSplit>;
