#pragma once
// The software configuration stored on a group or a set when it was made.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvrSymbolicGroupFeatureConfig : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrSymbolicGroupFeatureConfig);

 public:
  static constexpr const char* kIdentifier = "{B0DCB927-B50F-492C-BEE6-6FE73A00A73D}";

  virtual HRESULT StoreSoftwareConfig(QORSoftwareConfiguration* configuration) = 0;
  /// S_FALSE when none is stored; else a new configuration.
  virtual HRESULT GetSoftwareConfig(QORSoftwareConfiguration_var& configuration) = 0;
};
using QORIZvrSymbolicGroupFeatureConfig_var = QORHandle<QORIZvrSymbolicGroupFeatureConfig>;
