// The visual attribute of a naming scope: its integer values and their absorption.

#include "Host/Naming/QORBrpVisuAttributeOnScope.h"

namespace {
bool InSet(int index, int count) { return index >= 0 && index < count; }
}  // namespace

QORBrpVisuAttributeOnScope::QORBrpVisuAttributeOnScope() {
  // A fresh attribute is shown and pickable, and its absorption data is not set.
  signedValues_[Show] = 1;
  signedValues_[Pick] = 1;
  signedValues_[AbsorptionStatus] = -1;
  signedValues_[AbsorbingFlag] = -1;
}

HRESULT QORBrpVisuAttributeOnScope::GetUIntValue(int index, std::uint32_t& value) const {
  if (!InSet(index, kCount)) return E_INVALIDARG;
  value = unsignedValues_[index];
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnScope::SetUIntValue(int index, std::uint32_t value) {
  if (!InSet(index, kCount)) return E_INVALIDARG;
  unsignedValues_[index] = value;
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnScope::GetIntValue(int index, std::int32_t& value) const {
  if (!InSet(index, kCount)) return E_INVALIDARG;
  value = signedValues_[index];
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnScope::SetIntValue(int index, std::int32_t value) {
  if (!InSet(index, kCount)) return E_INVALIDARG;
  signedValues_[index] = value;
  return S_OK;
}

void QORBrpVisuAttributeOnScope::ValuateAbsorption(std::int32_t flag, std::uint32_t number) {
  signedValues_[AbsorbingFlag] = flag;
  unsignedValues_[AbsorbedNumber] = number;
}
