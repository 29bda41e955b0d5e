// The graphic standard of the session, applied to new bodies and sets.

#include "Host/Visualization/QORZvrStandardManager.h"

#include <optional>

#include "Host/Visualization/QORIVisProperties.h"

namespace {
// Empty until DefineStandard is called, and again after RemoveStandard; this keeps "no standard"
// distinct from a standard with nothing valuated.
std::optional<QORVisPropertiesValues>& Standard() {
  static std::optional<QORVisPropertiesValues> standard;
  return standard;
}
}  // namespace

int QORZvrStandardManager::IsStandardDefined() { return Standard().has_value() ? 1 : 0; }

void QORZvrStandardManager::DefineStandard(const QORVisPropertiesValues& values) { Standard() = values; }

void QORZvrStandardManager::RemoveStandard() { Standard().reset(); }

HRESULT QORZvrStandardManager::ApplyStandardVisProperties(const QORBaseUnknown_var& tool) {
  const auto properties = As<QORIVisProperties>(tool.Get());
  // A missing standard and a tool without QORIVisProperties both give E_FAIL, so the result does
  // not tell them apart.
  if (!Standard() || !properties) return E_FAIL;
  // Hands over a copy, so the call cannot alter the session's standard.
  QORVisPropertiesValues values = *Standard();
  return properties->SetPropertiesAtt(values, QORVPAllPropertyType, QORVPGlobalType, 0, 0);
}
