#pragma once
// The algorithm configuration of a feature: the software configuration its first successful build used,
// kept in one of its attributes, so that its later builds run with the same algorithm levels.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// What a feature's configuration attribute holds.
enum QORMfConfigStatus : int {
  QORMfConfigInvalid = 0,
  QORMfConfigNotDefined = 1,
  QORMfConfigNotAuthorized = 2,
  QORMfConfigNotValuated = 3,
  QORMfConfigOpen = 4,
  QORMfConfigEmpty = 5,
  QORMfConfigValuated = 6
};

class QORIAlgorithmConfiguration : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAlgorithmConfiguration);

 public:
  /// Clears the attribute's value and the cache; E_FAIL without the attribute.
  virtual HRESULT CreateConfigurationData() = 0;
  virtual bool IsConfigurationDefined() = 0;
  virtual HRESULT IsConfigurationUnset(bool& unset) = 0;
  virtual HRESULT ReadConfigurationData(_SEQUENCE_octet& value) = 0;
  virtual HRESULT WriteConfigurationData(const _SEQUENCE_octet& value) = 0;
  /// The configuration of the coming build; `isConfigToStore` 1 when StoreConfiguration must write it.
  /// S_FALSE for a feature not authorised to keep one.
  virtual HRESULT GetConfiguration(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) = 0;
  /// Writes the cached configuration when it must be stored; always empties the cache.
  virtual HRESULT StoreConfiguration() = 0;
  virtual HRESULT ResetCache() = 0;
  /// Writes `configuration` into the attribute; refused during a build.
  virtual HRESULT ForceConfiguration(QORSoftwareConfiguration*& configuration) = 0;
  /// The cached configuration.
  virtual HRESULT GetCachedConfiguration(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) = 0;
  virtual HRESULT InitializeOpenConfiguration() = 0;
  virtual HRESULT GetConfigurationForSickFeature(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) = 0;
  /// Gives a new feature the configuration its part prescribes.
  virtual HRESULT InitializeConfig() = 0;
  virtual HRESULT GetConfigurationStatus(QORMfConfigStatus& status) = 0;
  virtual HRESULT ReadConfigurationInfos(QORSoftwareConfiguration_var& configuration, int& isConfigToStore,
                                         QORMfConfigStatus& status) = 0;
  virtual HRESULT ReadConfigurationInfosForSickFeature(QORSoftwareConfiguration_var& configuration,
                                                       int& isConfigToStore, QORMfConfigStatus& status) = 0;
};
using QORIAlgorithmConfiguration_var = QORHandle<QORIAlgorithmConfiguration>;
