// The raw-pointer configuration services: a mechanical feature is handed on to the feature-side
// services; anything else is refused.

#include "Kivaform/MF0GEOM/QORZvrAlgoConfigServices.h"

#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"

namespace {

/// The feature as a handle, empty when it is null or no mechanical feature.
QORISpecObject_var MechanicalFeature(const QORISpecObject* feature) {
  QORISpecObject_var handle(const_cast<QORISpecObject*>(feature));
  if (!handle || !As<QORIMechanicalFeature>(handle)) return {};
  return handle;
}

}  // namespace

HRESULT QORZvrAlgoConfigServices::CreateConfigurationData(const QORISpecObject* feature) {
  const auto mechanical = MechanicalFeature(feature);
  if (!mechanical) return E_INVALIDARG;
  return QORMfAlgoConfigServices::CreateConfigurationData(mechanical);
}

HRESULT QORZvrAlgoConfigServices::GetConfiguration(const QORISpecObject* feature,
                                                   QORSoftwareConfiguration_var& configuration, int& isConfigToStore) {
  configuration = nullptr;
  isConfigToStore = 0;
  const auto mechanical = MechanicalFeature(feature);
  if (!mechanical) return E_INVALIDARG;
  return QORMfAlgoConfigServices::GetConfiguration(mechanical, configuration, isConfigToStore);
}

HRESULT QORZvrAlgoConfigServices::StoreConfiguration(const QORISpecObject* feature,
                                                     QORSoftwareConfiguration* configuration) {
  if (!configuration) return E_INVALIDARG;
  const auto mechanical = MechanicalFeature(feature);
  if (!mechanical) return E_INVALIDARG;
  return QORMfAlgoConfigServices::StoreConfiguration(mechanical, configuration);
}
