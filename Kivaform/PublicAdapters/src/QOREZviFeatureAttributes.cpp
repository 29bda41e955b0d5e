#include "Kivaform/PublicAdapters/QOREZviFeatureAttributes.h"

#include "Kivaform/MF0STARTUP/QORZvrFeatureAttributes.h"

namespace {
constexpr const char* kServicesObject = "FeatureAttributes";
}  // namespace

QOR_REGISTER(QOREZviFeatureAttributesCreateInstance)
    .Kind(3)
    .Declares(kServicesObject, "")
    .Extends(kServicesObject)
    .Answers<QORICreateInstance>();
QOR_REGISTER(QOREZviFeatureAttributes).Kind(4).Extends(kServicesObject).Answers<QORIZviFeatureAttributes>();

HRESULT QOREZviFeatureAttributes::GetFeatureType(const QORBaseUnknown_var& feature,
                                                 QORIInputDescription::FeatureType& type) {
  return QORZvrFeatureAttributes::GetFeatureType(feature, type);
}

HRESULT QOREZviFeatureAttributes::SetFeatureType(const QORBaseUnknown_var& feature,
                                                 const QORIInputDescription::FeatureType& type) {
  return QORZvrFeatureAttributes::SetFeatureType(feature, type);
}
