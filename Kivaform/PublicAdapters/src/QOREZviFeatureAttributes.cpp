// The public feature attributes: the feature type, read and set through the modeler's feature attributes.

#include "Kivaform/PublicAdapters/QOREZviFeatureAttributes.h"

#include "Kivaform/MF0STARTUP/QORZvrFeatureAttributes.h"

namespace {
constexpr const char* kServicesObject = "FeatureAttributes";
}  // namespace

QOR_REGISTER_SERVICE(QOREZviFeatureAttributesCreateInstance, QOREZviFeatureAttributes, QORIZviFeatureAttributes,
                     kServicesObject);

// The type is written by the modeler's service and its status returned as is. Nothing is
// converted, since both sides take the same handle and the same enumeration.
HRESULT QOREZviFeatureAttributes::GetFeatureType(const QORBaseUnknown_var& feature,
                                                 QORIInputDescription::FeatureType& type) {
  return QORZvrFeatureAttributes::GetFeatureType(feature, type);
}

// The feature is not tested here, so the answer for an unsuitable one is whatever the modeler's
// service returns.
HRESULT QOREZviFeatureAttributes::SetFeatureType(const QORBaseUnknown_var& feature,
                                                 const QORIInputDescription::FeatureType& type) {
  return QORZvrFeatureAttributes::SetFeatureType(feature, type);
}
