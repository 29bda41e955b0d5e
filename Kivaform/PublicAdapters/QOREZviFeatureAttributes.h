#pragma once
// The public feature attributes, served by the late type "FeatureAttributes": the feature type forwarded
// unchanged to the modeler's feature attributes.

#include "Host/Modeler/Structure/QORIZviFeatureAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviFeatureAttributesCreateInstance, "FeatureAttributes");

class QOREZviFeatureAttributes : public QORIZviFeatureAttributes {
  QOR_CLASS(QOREZviFeatureAttributes);

 public:
  HRESULT GetFeatureType(const QORBaseUnknown_var& feature, QORIInputDescription::FeatureType& type) override;
  HRESULT SetFeatureType(const QORBaseUnknown_var& feature, const QORIInputDescription::FeatureType& type) override;
};
