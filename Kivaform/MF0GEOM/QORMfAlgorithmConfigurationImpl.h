#pragma once
// The algorithm configuration of a feature: it reads the configuration attribute as a status, hands out
// the configuration a build must use (kept for the length of that build), writes a new configuration back
// once the build succeeded, and can force a given configuration into the attribute.
//
// A data extension of the geometrical data and of the other kinds of feature that keep a configuration.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfAlgorithmConfigurationImpl : public QORIAlgorithmConfiguration {
  QOR_CLASS(QORMfAlgorithmConfigurationImpl);

 public:
  QORMfAlgorithmConfigurationImpl();
  ~QORMfAlgorithmConfigurationImpl() override;

  HRESULT CreateConfigurationData() override;
  bool IsConfigurationDefined() override;
  HRESULT IsConfigurationUnset(bool& unset) override;
  HRESULT ReadConfigurationData(_SEQUENCE_octet& value) override;
  HRESULT WriteConfigurationData(const _SEQUENCE_octet& value) override;
  HRESULT GetConfiguration(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) override;
  HRESULT StoreConfiguration() override;
  HRESULT ResetCache() override;
  HRESULT ForceConfiguration(QORSoftwareConfiguration*& configuration) override;
  HRESULT GetCachedConfiguration(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) override;
  HRESULT InitializeOpenConfiguration() override;
  HRESULT GetConfigurationForSickFeature(QORSoftwareConfiguration_var& configuration, int& isConfigToStore) override;
  HRESULT InitializeConfig() override;
  HRESULT GetConfigurationStatus(QORMfConfigStatus& status) override;
  HRESULT ReadConfigurationInfos(QORSoftwareConfiguration_var& configuration, int& isConfigToStore,
                                 QORMfConfigStatus& status) override;
  HRESULT ReadConfigurationInfosForSickFeature(QORSoftwareConfiguration_var& configuration, int& isConfigToStore,
                                               QORMfConfigStatus& status) override;

 private:
  enum class Mode { Normal, SickFeature };

  /// The feature's attribute access and the key of its configuration attribute (null when it has none).
  struct Attribute {
    QORISpecAttrAccess_var access;
    QORISpecAttrKey_var key;
  };
  Attribute FindAttribute();
  HRESULT ComputeConfiguration(Mode mode, QORSoftwareConfiguration_var& configuration, int& isConfigToStore,
                               QORMfConfigStatus& status);
  HRESULT CachedGet(Mode mode, QORSoftwareConfiguration_var& configuration, int& isConfigToStore);
  /// Streams the configuration and writes it; the result of the write.
  HRESULT Write(QORSoftwareConfiguration* configuration);
  bool IsSickFeature();
  void TraceInitialize(const char* label);
  void TraceStored(const char* title, QORSoftwareConfiguration* configuration);

  QORSoftwareConfiguration_var cached_;
  std::int32_t cachedToStore_ = 0;
};
