// The contextual value of an element, and whether it is aggregated under a feature.

#include "Kivaform/MF0ROOT/QORMfContextualManager.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

// Stores one integer for an element beside a flag saying whether it was set, and reads from the
// feature tree whether the element is listed under its father.
QOR_REGISTER(QORMfContextualManager)
    .Kind(2)
    .Extends("GeometricalElement3D", "Sketch")
    .Answers<QORIZviContextualManager>();

HRESULT QORMfContextualManager::GetContextualValue(int& value) {
  // Until SetContextualValue has run, the caller's value is left untouched, so a stored 0 differs
  // from no value.
  if (!valueSet_) return E_FAIL;
  value = value_;
  return S_OK;
}

HRESULT QORMfContextualManager::SetContextualValue(int value) {
  valueSet_ = 1;
  value_ = value;
  return S_OK;
}

HRESULT QORMfContextualManager::IsAggregatedUnderFeature(int& answer) {
  answer = 0;
  const auto feature = As<QORISpecObject>(Identity());
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  // No father, or an MfRoot as father, counts as not aggregated: the answer stays 0 with S_OK.
  if (!father || father->IsSubTypeOf(MfRoot)) return S_OK;
  if (const auto descendants = As<QORIDescendants>(father))
    if (descendants->GetPosition(feature) != 0) answer = 1;
  return S_OK;
}
