// The public algorithm-configuration services, each forwarded to the modeler's configuration services on the
// feature's specification.

#include "Kivaform/PublicAdapters/QOREZviAlgoConfigServices.h"

#include "Kivaform/MF0GEOM/QORZvrAlgoConfigServices.h"

namespace {
constexpr const char* kServicesObject = "AlgoConfigServices";

}  // namespace

QOR_REGISTER_SERVICE(QOREZviAlgoConfigServicesCreateInstance, QOREZviAlgoConfigServices, QORIZviAlgoConfigServices,
                     kServicesObject);

// The conversion is empty when the object has no specification, and E_FAIL is returned before the
// modeler is called. The local handle keeps the specification held while its raw pointer is in
// use.
HRESULT QOREZviAlgoConfigServices::CreateConfigurationData(QORBaseUnknown* feature) {
  const auto spec = As<QORISpecObject>(feature);
  return spec ? QORZvrAlgoConfigServices::CreateConfigurationData(spec.Get()) : E_FAIL;
}

// When there is no specification, both outputs keep the values the caller gave them, so they are
// to be read only after a success.
HRESULT QOREZviAlgoConfigServices::GetConfiguration(QORBaseUnknown* feature,
                                                    QORSoftwareConfiguration_var& configuration, int& isConfigToStore) {
  const auto spec = As<QORISpecObject>(feature);
  return spec ? QORZvrAlgoConfigServices::GetConfiguration(spec.Get(), configuration, isConfigToStore) : E_FAIL;
}

// The status of the modeler's store is returned unchanged; E_FAIL can thus come from the missing
// specification or from the modeler itself.
HRESULT QOREZviAlgoConfigServices::StoreConfiguration(QORBaseUnknown* feature,
                                                      QORSoftwareConfiguration* configuration) {
  const auto spec = As<QORISpecObject>(feature);
  return spec ? QORZvrAlgoConfigServices::StoreConfiguration(spec.Get(), configuration) : E_FAIL;
}
