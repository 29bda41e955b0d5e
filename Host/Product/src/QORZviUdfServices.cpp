// Whether an object is a user feature, and whether it has a B-rep behaviour.

#include "Host/Product/QORZviUdfServices.h"

HRESULT QORZviUdfServices::IsAUserFeature(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  return object->IsAKindOf("UserFeatureSpec") ? S_OK : S_FALSE;
}

HRESULT QORZviUdfServices::HaveBRepBehavior(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  for (const char* type : {"GeometricalSubElement", "FeatureBRepSubElem", "FeatureSuperBRep"})
    if (object->IsAKindOf(type)) return S_OK;
  return S_FALSE;
}
