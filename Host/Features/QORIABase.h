#pragma once
// The automation view of an object: the name it shows to scripts, which may be an alias of its own name.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIABase : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIABase);

 public:
  /// The object's automation name; a failure leaves `name` as it was.
  virtual HRESULT get_Name(QORUnicodeString& name) = 0;
};
using QORIABase_var = QORHandle<QORIABase>;
