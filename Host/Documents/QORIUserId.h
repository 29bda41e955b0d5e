#pragma once
// The identifier under which an object is shown to the user.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIUserId : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUserId);

 public:
  virtual QORUnicodeString GetUserId() = 0;
};
using QORIUserId_var = QORHandle<QORIUserId>;
