// The feature-side algorithm-configuration services: each wraps the operation of the same name of the
// feature's algorithm configuration behind a feature handle.

#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"

namespace {

// Gives an empty handle for a null feature as well as for one without the interface, so the
// callers need a single test before they answer E_INVALIDARG.
QORIAlgorithmConfiguration_var ConfigurationOf(const QORISpecObject_var& feature) {
  return feature ? As<QORIAlgorithmConfiguration>(feature) : QORIAlgorithmConfiguration_var();
}

}  // namespace

HRESULT QORMfAlgoConfigServices::CreateConfigurationData(const QORISpecObject_var& feature) {
  const auto configuration = ConfigurationOf(feature);
  if (!configuration) return E_INVALIDARG;
  configuration->CreateConfigurationData();
  return S_OK;
}

HRESULT QORMfAlgoConfigServices::StoreConfiguration(const QORISpecObject_var& feature,
                                                    QORSoftwareConfiguration* configuration) {
  const auto algorithm = ConfigurationOf(feature);
  if (!algorithm || !configuration) return E_INVALIDARG;
  QORSoftwareConfiguration* cached = nullptr;
  int isConfigToStore = 0;
  algorithm->GetCachedConfiguration(cached, isConfigToStore);
  // Having nothing to store counts as success, and this is decided before the pointers are
  // compared.
  if (!isConfigToStore) return S_OK;
  // The caller must pass the very object held in the cache; an equal configuration at another
  // address is refused.
  if (cached != configuration) return E_INVALIDARG;
  return algorithm->StoreConfiguration();
}

HRESULT QORMfAlgoConfigServices::ForceNewConfiguration(const QORISpecObject_var& feature,
                                                       QORSoftwareConfiguration*& configuration) {
  const auto algorithm = ConfigurationOf(feature);
  // The configuration is taken by reference but must already be set on entry.
  if (!algorithm || !configuration) return E_INVALIDARG;
  algorithm->ResetCache();
  algorithm->ForceConfiguration(configuration);
  return S_OK;
}

HRESULT QORMfAlgoConfigServices::GetConfigurationStatus(const QORISpecObject_var& feature, QORMfConfigStatus& status) {
  if (!feature) return E_INVALIDARG;
  // From here on a failure leaves the status at invalid unless the algorithm sets another; a null
  // feature has returned with the caller's value untouched.
  status = QORMfConfigInvalid;
  const auto algorithm = ConfigurationOf(feature);
  if (!algorithm) return E_INVALIDARG;
  return algorithm->GetConfigurationStatus(status);
}
