// Whether a solid is deactivated with its result kept.

#include "Host/Modeler/Update/QORZvlActivityServices.h"

#include "Host/Features/QORISpecAttrAccess.h"

HRESULT QORZvlActivityServices::GetSolidDeactivateWithResult(const QORBaseUnknown_var& solid, unsigned char& kept) {
  const auto access = As<QORISpecAttrAccess>(solid);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var key = access->GetAttrKey("FeatureKeep");
  const std::int64_t flags = key && access->TestAttributeValue(key) ? access->GetInteger(key) : 0;
  kept = (flags & KeptResultBit) ? 1 : 0;
  return S_OK;
}
