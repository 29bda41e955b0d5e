// Whether the product-data environment of an object is available.

#include "Host/Product/QORxPDMEnvChecks.h"

#include "Host/Documents/QORDocument.h"

HRESULT QORxPDMEnvChecks::IsPLMEnvironmentAvailable(const QORILinkableObject_var& object) {
  return object && object->GetDocument() ? S_OK : E_FAIL;
}
