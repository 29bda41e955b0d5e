// The technological results of an imported feature: reading them, and creating or synchronising them with the import.

#include "Host/Modeler/Import/QORImportedTR.h"

#include <cstring>
#include <variant>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Naming/QORBrpScope.h"

namespace {

// These names are the storage contract between the functions below: the placement is kept as raw
// octets and the scope key as a 64-bit integer. Renaming either hides what features already hold.
constexpr const char* kPlacement = "ImportedTRPlacement";
constexpr const char* kScope = "ImportedTRScope";
constexpr int kCoefficients = 12;

// Copies the coefficients' memory as it is: 12 doubles of 8 bytes give 96 octets, in the machine's
// own byte order.
std::vector<std::uint8_t> Octets(const QORMathTransformation& placement) {
  double coefficients[kCoefficients];
  placement.GetCoef(coefficients);
  std::vector<std::uint8_t> octets(sizeof coefficients);
  std::memcpy(octets.data(), coefficients, sizeof coefficients);
  return octets;
}

/// The placement kept on the feature; false when it keeps none or what it keeps is not one.
bool ReadPlacement(const QORIProperty_var& properties, QORMathTransformation& placement) {
  QORPropertyValue value;
  if (!properties || FAILED(properties->GetProperty(kPlacement, value))) return false;
  const auto* octets = std::get_if<std::vector<std::uint8_t>>(&value);
  double coefficients[kCoefficients];
  // The exact size is required before the copy below, which would otherwise read past a shorter
  // vector.
  if (!octets || octets->size() != sizeof coefficients) return false;
  std::memcpy(coefficients, octets->data(), sizeof coefficients);
  placement = QORMathTransformation(coefficients);
  return true;
}

}  // namespace

HRESULT QORCreateOrSynchroniseImportedTR(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                         const QORMathTransformation& transformation) {
  if (!feature || !element) return E_INVALIDARG;
  const auto properties = As<QORIProperty>(feature);
  if (!properties) return E_FAIL;
  properties->SetProperty(kPlacement, Octets(transformation));
  // A placement set afresh belongs to no scope yet; QORGetImportedTR then reports key 0 until
  // QORUpdateImportedTR records one.
  properties->RemoveProperty(kScope);
  return S_OK;
}

HRESULT QORUpdateImportedTR(const QORISpecObject_var& feature, QORBrpScope* scope,
                            const QORMathTransformation& transformation) {
  if (!feature || !scope) return E_INVALIDARG;
  const auto properties = As<QORIProperty>(feature);
  QORMathTransformation placement;
  // S_FALSE means there was no placement to update. It passes a SUCCEEDED test, so callers who
  // need to know must compare it.
  if (!ReadPlacement(properties, placement)) return S_FALSE;
  // The new transformation is the left operand and the kept placement the right; the order
  // matters, as such products do not commute.
  properties->SetProperty(kPlacement, Octets(transformation * placement));
  properties->SetProperty(kScope, static_cast<std::int64_t>(scope->GetKey()));
  return S_OK;
}

bool QORGetImportedTR(const QORISpecObject_var& feature, QORMathTransformation& placement, std::uint32_t& scopeKey) {
  const auto properties = feature ? As<QORIProperty>(feature) : QORIProperty_var();
  if (!ReadPlacement(properties, placement)) return false;
  QORPropertyValue value;
  scopeKey = 0;
  if (SUCCEEDED(properties->GetProperty(kScope, value)))
    if (const auto* key = std::get_if<std::int64_t>(&value)) scopeKey = static_cast<std::uint32_t>(*key);
  return true;
}
