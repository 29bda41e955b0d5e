#include "Host/Product/QORZviUdfServices.h"

HRESULT QORZviUdfServices::IsAUserFeature(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  return object->IsAKindOf("UserFeatureSpec") ? S_OK : S_FALSE;
}
