#pragma once
// A feature that has a journaling name: the name under which persistent references write it, which may
// differ from its own name.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIJournalingSpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIJournalingSpec);

 public:
  virtual QORUnicodeString GetJournalingName() = 0;
};
using QORIJournalingSpec_var = QORHandle<QORIJournalingSpec>;
