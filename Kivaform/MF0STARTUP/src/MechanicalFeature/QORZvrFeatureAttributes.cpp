// The feature type of a feature, read from and written to its attribute.

#include "Kivaform/MF0STARTUP/QORZvrFeatureAttributes.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"

namespace {

constexpr const char* kFeatureTypeAttribute = "FeatureType";
/// The values that "FeatureType" stores.
constexpr long kStoredCreation = 1;
constexpr long kStoredModification = 2;

}  // namespace

HRESULT QORZvrFeatureAttributes::GetFeatureType(const QORBaseUnknown_var& feature, FeatureType& type) {
  type = static_cast<FeatureType>(kUnknownFeatureType);
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  if (const auto result = access->GetAttrKey(MaResultOUT)) {
    if (!access->TestAttributeValue(result)) return E_FAIL;
    type = QORIInputDescription::FeatureType_Modification;
    return S_OK;
  }
  const auto stored = access->GetAttrKey(kFeatureTypeAttribute);
  if (!stored || !access->TestAttributeValue(stored)) return E_FAIL;
  type = access->GetInteger(stored) == kStoredModification ? QORIInputDescription::FeatureType_Modification
                                                           : QORIInputDescription::FeatureType_Creation;
  return S_OK;
}

HRESULT QORZvrFeatureAttributes::SetFeatureType(const QORBaseUnknown_var& feature, const FeatureType& type) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  if (access->GetAttrKey(MaResultOUT)) return type == QORIInputDescription::FeatureType_Modification ? S_OK : E_FAIL;
  auto stored = access->GetAttrKey(kFeatureTypeAttribute);
  if (!stored) {
    const auto spec = As<QORISpecObject>(feature);
    if (!spec || FAILED(spec->AddAttribute(kFeatureTypeAttribute, QORAttr::Integer, QORAttr::Neutral))) return E_FAIL;
    stored = access->GetAttrKey(kFeatureTypeAttribute);
    if (!stored) return E_FAIL;
  }
  switch (type) {
    case QORIInputDescription::FeatureType_Modification:
      return access->SetInteger(stored, kStoredModification);
    case QORIInputDescription::FeatureType_Creation:
      return access->SetInteger(stored, kStoredCreation);
    default:
      return E_FAIL;
  }
}
