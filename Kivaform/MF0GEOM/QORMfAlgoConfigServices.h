#pragma once
// The algorithm configurations of features: the software configuration a feature computes under, and
// the context (configuration, journal, top data) that every kernel operator of a build receives.
// Around a build: GetConfiguration, every operator on a top data made by CreateTopData on that
// configuration, StoreConfiguration with the same configuration once the build succeeded, then
// DeleteTopData. No instance exists; the services keep no state.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Runtime/QORString.h"

class QORSoftwareConfiguration;
class QORRZLJournalList;
class QORTopData;

class QORMfAlgoConfigServices {
 public:
  QORMfAlgoConfigServices() = delete;

  /// The name of a status, "***Error***" for a value outside the enumeration.
  static QORUnicodeString ConvertStatus(QORMfConfigStatus status);

  /// The feature's configuration; `isConfigToStore` is set for a configuration the feature must store,
  /// which is then completed with the running levels of the modeler, the generic naming and the kernel.
  /// S_FALSE for a feature not authorised to keep one.
  static HRESULT GetConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration_var& configuration,
                                  int& isConfigToStore);
  /// Clears the feature's configuration data; E_INVALIDARG for a feature without configuration.
  static HRESULT CreateConfigurationData(const QORISpecObject_var& feature);
  /// Writes the configuration the feature handed out, when it must be stored; E_INVALIDARG for another one.
  static HRESULT StoreConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration* configuration);
  /// Empties the feature's cache and writes the configuration into it; the result of that writing.
  static HRESULT ForceNewConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration*& configuration);
  /// What the feature's configuration attribute holds; Invalid on failure.
  static HRESULT GetConfigurationStatus(const QORISpecObject_var& feature, QORMfConfigStatus& status);
  /// The configuration the feature's attribute gives, its flag and its status, read past the cache.
  static HRESULT ReadConfigurationInfos(const QORISpecObject_var& feature, QORSoftwareConfiguration_var& configuration,
                                        int& isConfigToStore, QORMfConfigStatus& status);
  /// Gives a new feature the configuration its part prescribes.
  static HRESULT InitializeConfig(const QORISpecObject_var& feature);
  /// Empties the feature's configuration cache.
  static HRESULT ResetCache(const QORISpecObject_var& feature);

  /// A new configuration of the running software.
  static HRESULT CreateCurrentConfiguration(QORSoftwareConfiguration_var& configuration);
  /// A top data on the configuration and the journal; a null journal is first made on the configuration
  /// and handed back. The top data owns neither.
  static HRESULT CreateTopData(QORSoftwareConfiguration* configuration, std::unique_ptr<QORRZLJournalList>& journal,
                               std::unique_ptr<QORTopData>& topData);
  /// A current configuration, its journal and a top data on both.
  static HRESULT CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration_var& configuration,
                                                       std::unique_ptr<QORRZLJournalList>& journal,
                                                       std::unique_ptr<QORTopData>& topData);
  /// Ends the top data, then the hold on the configuration, then the journal, each when present, and empties
  /// the three.
  static HRESULT DeleteTopData(QORSoftwareConfiguration_var& configuration, std::unique_ptr<QORRZLJournalList>& journal,
                               std::unique_ptr<QORTopData>& topData);
};

/// The top data of one call: on the caller's configuration, or, when none is given, on a current one that
/// it owns. Deleted with its journal when the call ends, on any path; the caller's configuration stays the
/// caller's.
class QORMfScopedTopData {
 public:
  explicit QORMfScopedTopData(QORSoftwareConfiguration* configuration);
  ~QORMfScopedTopData();
  QORMfScopedTopData(const QORMfScopedTopData&) = delete;
  QORMfScopedTopData& operator=(const QORMfScopedTopData&) = delete;
  QORTopData* Get() const { return topData_.get(); }
  QORRZLJournalList* Journal() const { return journal_.get(); }

 private:
  QORSoftwareConfiguration_var owned_;
  std::unique_ptr<QORRZLJournalList> journal_;
  std::unique_ptr<QORTopData> topData_;
};
