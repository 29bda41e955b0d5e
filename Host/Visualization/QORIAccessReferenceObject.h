#pragma once
// An object that gives access to another one and stands for it: what it refers to decides its state.

#include "Host/Visualization/QORIModelEvents.h"

class QORIAccessReferenceObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAccessReferenceObject);

 public:
  /// The model events of the object referred to; null when there is none, or when it is gone.
  virtual void GetReferenceObject(QORIModelEvents_var& events) = 0;
};
using QORIAccessReferenceObject_var = QORHandle<QORIAccessReferenceObject>;
