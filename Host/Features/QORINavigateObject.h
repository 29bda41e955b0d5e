#pragma once
// The children shown under an object in the specification tree, which need not be its components.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORINavigateObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigateObject);

 public:
  /// The objects shown directly under this one, in tree order.
  virtual QORListValQORBaseUnknown_var GetChildren() = 0;
  /// The texts that identify the object in the tree; none unless the object says.
  virtual QORListValQORUnicodeString GetIdentificators() { return {}; }
};
using QORINavigateObject_var = QORHandle<QORINavigateObject>;
