#pragma once
// Puts back, after an open, the subscription of a feature to its activity parameter.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfActivityRestore : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfActivityRestore);

 public:
  virtual void RestoreActivitySubscription() = 0;
};
using QORIMfActivityRestore_var = QORHandle<QORIMfActivityRestore>;
