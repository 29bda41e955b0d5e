#pragma once
// The removal of an object from its document, as its extensions may take part in it.

#include "Host/Runtime/QORBaseUnknown.h"

class LifeCycleObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(LifeCycleObject);

 public:
  /// Removes the object and its components from the document; `mode` non-zero when the document closes.
  virtual void remove(int mode) = 0;
};
using LifeCycleObject_var = QORHandle<LifeCycleObject>;
