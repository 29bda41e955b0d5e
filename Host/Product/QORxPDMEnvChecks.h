#pragma once
// Whether the product-data environment that holds an object can serve it. Documents of this host live in
// files, so an object is served when it belongs to an open document.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORxPDMEnvChecks {
 public:
  QORxPDMEnvChecks() = delete;

  /// S_OK when the object belongs to a document, E_FAIL otherwise (no object included).
  static HRESULT IsPLMEnvironmentAvailable(const QORILinkableObject_var& object);
};
