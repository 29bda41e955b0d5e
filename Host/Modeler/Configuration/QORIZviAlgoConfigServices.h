#pragma once
// The public algorithm-configuration services of features: the software configuration a feature was
// built with, made, read and stored.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// The feature is given as an object; one that is null or no feature specification gives E_FAIL.
class QORIZviAlgoConfigServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAlgoConfigServices);

 public:
  virtual HRESULT CreateConfigurationData(QORBaseUnknown* feature) = 0;
  /// The feature's configuration, and 1 in `isConfigToStore` when it is still to be stored.
  virtual HRESULT GetConfiguration(QORBaseUnknown* feature, QORSoftwareConfiguration_var& configuration,
                                   int& isConfigToStore) = 0;
  virtual HRESULT StoreConfiguration(QORBaseUnknown* feature, QORSoftwareConfiguration* configuration) = 0;
};
using QORIZviAlgoConfigServices_var = QORHandle<QORIZviAlgoConfigServices>;
