#pragma once
// The container of an object that is no feature, such as a container's own root object.

#include "Host/Documents/QORIContainer.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIObjectToContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIObjectToContainer);

 public:
  /// The container that holds the object; empty when it lies in none.
  virtual QORIContainer_var GetContainer() = 0;
};
using QORIObjectToContainer_var = QORHandle<QORIObjectToContainer>;
