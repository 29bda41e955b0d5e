// The algorithm-configuration services: the feature-side ones wrap the operation of the same name of
// the feature's algorithm configuration behind a feature handle; the top-data ones build and tear down
// the context of the kernel operators of a build.

#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"

#include <array>
#include <new>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/Configuration/QORZvlAlgoConfigServices.h"
#include "Host/Naming/QORGNVersionning.h"

namespace {

/// Brings a configuration that the feature must store up to the running levels of the modeler, the
/// generic naming and the kernel. It is the very object the feature caches, so the stored stream
/// carries them.
void CompleteConfigurationToStore(QORSoftwareConfiguration* configuration) {
  // These three calls change the configuration in place. As the object is shared with the
  // feature's cache, a copy made here would leave the cached one without the levels.
  QORKivoVersionning::AddKivoVersionningLevel(configuration);
  ForceGNLevelInSoftwareConfiguration(configuration, GetBestGNVersionningLevel());
  ForceRZLLevelInSoftwareConfiguration(configuration, GetTNQRZLLevel());
}

}  // namespace

// Turns a status into text by using its number as an index into the table, so the order of the
// names must follow the enumeration. Index 4 gives "Open", while 7 or a negative number gives
// "***Error***" instead of reading outside the table.
QORUnicodeString QORMfAlgoConfigServices::ConvertStatus(QORMfConfigStatus status) {
  static const std::array<const char*, 7> kNames = {"Invalid", "NotDefined", "NotAuthorized", "NotValuated",
                                                    "Open",    "Empty",      "Valuated"};
  const int index = static_cast<int>(status);
  if (index < 0 || index >= static_cast<int>(kNames.size())) return QORUnicodeString("***Error***");
  return QORUnicodeString(kNames[index]);
}

// Both outputs are cleared before the feature is checked, so a refused call leaves an empty handle
// and 0 and not the caller's old values.
HRESULT QORMfAlgoConfigServices::GetConfiguration(const QORISpecObject_var& feature,
                                                  QORSoftwareConfiguration_var& configuration, int& isConfigToStore) {
  configuration = nullptr;
  isConfigToStore = 0;
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return E_INVALIDARG;
  const HRESULT result = algorithm->GetConfiguration(configuration, isConfigToStore);
  // Completion depends on the flag and the handle, not on the returned status. A configuration
  // that is not to be stored keeps the levels it came with.
  if (isConfigToStore && configuration) CompleteConfigurationToStore(configuration.Get());
  return result;
}

// S_OK says that the feature has an algorithm configuration and that the creation was called; it
// carries no outcome of the creation.
HRESULT QORMfAlgoConfigServices::CreateConfigurationData(const QORISpecObject_var& feature) {
  const auto configuration = As<QORIAlgorithmConfiguration>(feature);
  if (!configuration) return E_INVALIDARG;
  configuration->CreateConfigurationData();
  return S_OK;
}

// Stores the configuration that the feature has cached, and takes the argument only as proof that
// the caller worked with that very object. An equal configuration at another address is refused.
HRESULT QORMfAlgoConfigServices::StoreConfiguration(const QORISpecObject_var& feature,
                                                    QORSoftwareConfiguration* configuration) {
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm || !configuration) return E_INVALIDARG;
  QORSoftwareConfiguration_var cached;
  // Starting at 0 means that nothing is stored unless the cache query raises the flag.
  int isConfigToStore = 0;
  algorithm->GetCachedConfiguration(cached, isConfigToStore);
  // This test precedes the identity check, so when nothing is to be stored the call succeeds
  // whatever configuration was passed.
  if (!isConfigToStore) return S_OK;
  if (cached.Get() != configuration) return E_INVALIDARG;
  return algorithm->StoreConfiguration();
}

HRESULT QORMfAlgoConfigServices::ForceNewConfiguration(const QORISpecObject_var& feature,
                                                       QORSoftwareConfiguration*& configuration) {
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm || !configuration) return E_INVALIDARG;
  // The cache is dropped before the new configuration is forced, so the old one is not left in
  // place. The arguments are checked earlier, and a refused call leaves the cache alone.
  algorithm->ResetCache();
  return algorithm->ForceConfiguration(configuration);
}

// With an empty feature the status is not written. With a feature that has no algorithm
// configuration it becomes QORMfConfigInvalid, so the two refusals share a code but differ in the
// output.
HRESULT QORMfAlgoConfigServices::GetConfigurationStatus(const QORISpecObject_var& feature, QORMfConfigStatus& status) {
  if (!feature) return E_INVALIDARG;
  status = QORMfConfigInvalid;
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return E_INVALIDARG;
  return algorithm->GetConfigurationStatus(status);
}

// Unlike GetConfiguration, this does not bring a configuration to be stored up to the running
// levels, so the caller gets what the feature reports. The outputs are reset only once the feature
// is known to be there.
HRESULT QORMfAlgoConfigServices::ReadConfigurationInfos(const QORISpecObject_var& feature,
                                                        QORSoftwareConfiguration_var& configuration,
                                                        int& isConfigToStore, QORMfConfigStatus& status) {
  if (!feature) return E_INVALIDARG;
  configuration = nullptr;
  isConfigToStore = 0;
  status = QORMfConfigInvalid;
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return E_INVALIDARG;
  return algorithm->ReadConfigurationInfos(configuration, isConfigToStore, status);
}

HRESULT QORMfAlgoConfigServices::InitializeConfig(const QORISpecObject_var& feature) {
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return E_INVALIDARG;
  return algorithm->InitializeConfig();
}

// Only drops the cache; it neither reads nor forces another configuration, in contrast to
// ForceNewConfiguration.
HRESULT QORMfAlgoConfigServices::ResetCache(const QORISpecObject_var& feature) {
  const auto algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return E_INVALIDARG;
  algorithm->ResetCache();
  return S_OK;
}

HRESULT QORMfAlgoConfigServices::CreateCurrentConfiguration(QORSoftwareConfiguration_var& configuration) {
  configuration = nullptr;
  configuration = QORSoftwareConfiguration_var(new (std::nothrow) QORSoftwareConfiguration());
  return S_OK;
}

HRESULT QORMfAlgoConfigServices::CreateTopData(QORSoftwareConfiguration* configuration,
                                               std::unique_ptr<QORRZLJournalList>& journal,
                                               std::unique_ptr<QORTopData>& topData) {
  return QORZvlAlgoConfigServices::CreateTopData(configuration, journal, topData);
}

// Takes the configuration as a handle by reference, where CreateTopData takes a plain pointer. The
// scoped class relies on this form when it has no configuration to start from.
HRESULT QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration_var& configuration,
                                                                       std::unique_ptr<QORRZLJournalList>& journal,
                                                                       std::unique_ptr<QORTopData>& topData) {
  return QORZvlAlgoConfigServices::CreateTopDataWithCurrentConfiguration(configuration, journal, topData);
}

HRESULT QORMfAlgoConfigServices::DeleteTopData(QORSoftwareConfiguration_var& configuration,
                                               std::unique_ptr<QORRZLJournalList>& journal,
                                               std::unique_ptr<QORTopData>& topData) {
  return QORZvlAlgoConfigServices::DeleteTopData(configuration, journal, topData);
}

// Builds the journal and the top data for the lifetime of the object. A given configuration is
// used through the pointer and is not placed in owned_, so the caller must keep it alive; with
// null, owned_ is passed to receive the current configuration.
QORMfScopedTopData::QORMfScopedTopData(QORSoftwareConfiguration* configuration) {
  if (configuration)
    QORMfAlgoConfigServices::CreateTopData(configuration, journal_, topData_);
  else
    QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(owned_, journal_, topData_);
}

// Teardown runs on every exit from the scope, including a throw. It is handed owned_ and never the
// configuration a caller supplied, which remains the caller's business.
QORMfScopedTopData::~QORMfScopedTopData() { QORMfAlgoConfigServices::DeleteTopData(owned_, journal_, topData_); }
