#pragma once
// The feature-side configuration services for callers that hold a raw specification object: each
// checks that the object is a mechanical feature and forwards to the service of the same name.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORZvrAlgoConfigServices {
 public:
  QORZvrAlgoConfigServices() = delete;

  static HRESULT CreateConfigurationData(const QORISpecObject* feature);
  static HRESULT GetConfiguration(const QORISpecObject* feature, QORSoftwareConfiguration_var& configuration,
                                  int& isConfigToStore);
  static HRESULT StoreConfiguration(const QORISpecObject* feature, QORSoftwareConfiguration* configuration);
};
