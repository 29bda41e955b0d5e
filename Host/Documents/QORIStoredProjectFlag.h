#pragma once
// The project flags that a container declared when its document was last saved, as the document stored
// them with it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIStoredProjectFlag : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIStoredProjectFlag);

 public:
  /// The stored flags; E_FAIL when the container was not read from a document that stored them.
  virtual HRESULT GetStoredProjectFlags(QORListValQORUnicodeString& flags) = 0;
};
using QORIStoredProjectFlag_var = QORHandle<QORIStoredProjectFlag>;
