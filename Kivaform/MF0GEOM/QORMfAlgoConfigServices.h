#pragma once
// The algorithm configurations of features: the software configuration a feature computes under.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIAlgorithmConfiguration.h"

class QORSoftwareConfiguration;

class QORMfAlgoConfigServices {
 public:
  QORMfAlgoConfigServices() = delete;

  /// The feature's configuration, with one reference for the caller; `isNew` is set for a configuration
  /// just made on the feature.
  static HRESULT GetConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration*& configuration,
                                  int& isNew);
  /// Clears the feature's configuration data; E_INVALIDARG for a feature without configuration.
  static HRESULT CreateConfigurationData(const QORISpecObject_var& feature);
  /// Writes the configuration the feature handed out, when it must be stored; E_INVALIDARG for another one.
  static HRESULT StoreConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration* configuration);
  /// Empties the feature's cache and writes the configuration into it.
  static HRESULT ForceNewConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration*& configuration);
  /// What the feature's configuration attribute holds; Invalid on failure.
  static HRESULT GetConfigurationStatus(const QORISpecObject_var& feature, QORMfConfigStatus& status);
};
