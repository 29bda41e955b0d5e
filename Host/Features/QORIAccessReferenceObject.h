#pragma once
// An object that gives access to another one and stands for it: what it refers to decides its state.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIAccessReferenceObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAccessReferenceObject);

 public:
  /// The object referred to; empty when it is gone.
  virtual QORBaseUnknown_var GetReferencedObject() = 0;
};
using QORIAccessReferenceObject_var = QORHandle<QORIAccessReferenceObject>;
