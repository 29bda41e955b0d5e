#pragma once
// What an import feature tells of the publication it points at.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfImport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfImport);

 public:
  /// The name of the publication the import points at, its tokens separated by "!".
  virtual HRESULT GetNameOfReference(QORUnicodeString& name) = 0;
  /// Whether the import points at a published object; S_OK.
  virtual HRESULT IsAssociatedWithPublishedObject(bool& associated) = 0;
};
using QORIMfImport_var = QORHandle<QORIMfImport>;
