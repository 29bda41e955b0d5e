#pragma once
// The public algorithm-configuration services, served by the late type "AlgoConfigServices": each call
// forwards to the modeler's configuration services on the feature's specification.

#include "Host/Modeler/Configuration/QORIZviAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviAlgoConfigServicesCreateInstance, "AlgoConfigServices");

class QOREZviAlgoConfigServices : public QORIZviAlgoConfigServices {
  QOR_CLASS(QOREZviAlgoConfigServices);

 public:
  HRESULT CreateConfigurationData(QORBaseUnknown* feature) override;
  HRESULT GetConfiguration(QORBaseUnknown* feature, QORSoftwareConfiguration_var& configuration,
                           int& isConfigToStore) override;
  HRESULT StoreConfiguration(QORBaseUnknown* feature, QORSoftwareConfiguration* configuration) override;
};
