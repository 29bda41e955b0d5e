// The algorithm configurations of a part: getting, storing, replacing and removing them, and the small
// features of the part document that hold them.

#include "Kivaform/MF0ROOT/QORMfPartAlgoConfigs.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"

QOR_REGISTER(QORMfPartAlgoConfigs).Kind(2).Extends("MechanicalPart").Answers<QORIZviPartAlgoConfigs>();

namespace {

constexpr const char* kConfigStartUp = "PartAlgoConfigs";
constexpr const char* kConfigList = "PartAlgoConfigs";
constexpr const char* kStreamAttribute = "_AlgoConfigStream";
constexpr const char* kIdAttribute = "_PartAlgoConfigUUID";

bool IsMissing(const GUID* id) { return !id || QORGuidIsNull(*id); }

/// The kind identifier a configuration feature stores; false when it stores none.
bool StoredId(const QORISpecObject_var& feature, GUID& id) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, kIdAttribute);
  if (!key || !access->TestAttributeValue(key)) return false;
  QORConfigOnPart decoded;
  if (decoded.unstreamIID(access->GetOctets(key)) != 0) return false;
  id = decoded.getIID();
  return true;
}

bool HoldsKind(const QORISpecObject_var& feature, const GUID& kind) {
  GUID id{};
  return StoredId(feature, id) && QORGuidEqual(id, kind);
}

}  // namespace

HRESULT QORMfPartAlgoConfigs::GetConfig(const GUID* id, QORSoftwareConfiguration_var& configuration) {
  configuration = nullptr;
  if (IsMissing(id)) return E_INVALIDARG;
  if (const CacheEntry* entry = FindEntry(*id)) {
    if (!entry->configuration) return E_FAIL;
    configuration = entry->configuration;
    return S_OK;
  }
  QORSoftwareConfiguration_var read;
  QORISpecObject_var feature;
  if (SUCCEEDED(FindStoredFeature(id, feature)) && feature) ReadFeatureConfig(feature, read);
  if (!read) read = QORMake<QORSoftwareConfiguration>();
  if (!read) return E_FAIL;
  AddEntry(*id, read);
  configuration = std::move(read);
  return S_OK;
}

HRESULT QORMfPartAlgoConfigs::StoreConfig(const GUID* id) {
  constexpr QORTrail trail{"QORMfPartAlgoConfigs::StoreConfig"};
  if (IsMissing(id)) return trail.Fail(100);
  if (IsConfigStored(id) == S_OK) return S_FALSE;
  const CacheEntry* entry = FindEntry(*id);
  if (!entry || !entry->configuration) return trail.Fail(200);
  const QORSoftwareConfiguration_var configuration = entry->configuration;
  const auto feature = CreateConfigFeature();
  if (!feature) return trail.Fail(300);
  if (FAILED(WriteConfigAttributes(feature, configuration.Get(), *id))) return trail.Fail(400);
  if (FAILED(AppendConfigFeature(feature))) return trail.Fail(500);
  if (FAILED(RemoveEntry(*id))) return trail.Fail(600);
  return S_OK;
}

HRESULT QORMfPartAlgoConfigs::ReplaceConfig(const GUID* id, QORSoftwareConfiguration* configuration) {
  if (!configuration) return E_INVALIDARG;
  if (IsConfigStored(id) != S_OK) return S_FALSE;
  if (const CacheEntry* entry = FindEntry(*id); entry && entry->configuration.Get() == configuration) return S_FALSE;
  if (RemoveConfig(id) != S_OK) return E_FAIL;
  AddEntry(*id, QORSoftwareConfiguration_var(configuration));
  return StoreConfig(id);
}

HRESULT QORMfPartAlgoConfigs::RemoveConfig(const GUID* id) {
  if (IsMissing(id)) return E_INVALIDARG;
  const bool stored = IsConfigStored(id) == S_OK;
  HRESULT result = S_FALSE;
  if (stored) result = SUCCEEDED(RemoveStoredFeature(*id)) ? S_OK : E_FAIL;
  if (FindEntry(*id) && FAILED(RemoveEntry(*id))) result = E_FAIL;
  return result;
}

HRESULT QORMfPartAlgoConfigs::IsConfigStored(const GUID* id) {
  QORISpecObject_var feature;
  if (FAILED(FindStoredFeature(id, feature)) || !feature) return S_FALSE;
  QORSoftwareConfiguration_var configuration;
  return SUCCEEDED(ReadFeatureConfig(feature, configuration)) && configuration ? S_OK : S_FALSE;
}

QORISpecObject_var QORMfPartAlgoConfigs::CreateConfigFeature() {
  const auto mechanical = As<QORIZviMechanicalFeature>(Identity());
  QORIZviPrtContainer_var prtContainer;
  if (!mechanical || FAILED(mechanical->GetPrtContainer(prtContainer)) || !prtContainer) return {};
  const auto container = As<QORIContainer>(prtContainer);
  if (!container) return {};
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), kConfigStartUp, "", container);
  return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
}

HRESULT QORMfPartAlgoConfigs::WriteConfigAttributes(const QORISpecObject_var& feature,
                                                    const QORSoftwareConfiguration* configuration, const GUID& id) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!configuration || !access) return E_FAIL;
  // A key that the feature's type does not define is skipped.
  if (const auto key = access->GetAttrKey(kStreamAttribute)) access->SetOctets(key, configuration->Stream(0));
  if (const auto key = access->GetAttrKey(kIdAttribute)) {
    QORRawBytes stored;
    QORConfigOnPart(id, nullptr).streamIID(stored);
    access->SetOctets(key, stored);
  }
  return S_OK;
}

HRESULT QORMfPartAlgoConfigs::AppendConfigFeature(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, kConfigList);
  if (!key) return E_FAIL;
  return access->SetSpecObject(key, feature.Get(), 0);
}

HRESULT QORMfPartAlgoConfigs::FindStoredFeature(const GUID* id, QORISpecObject_var& feature) {
  feature = nullptr;
  if (IsMissing(id)) return E_INVALIDARG;
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!As<QORIPrtPart>(Identity()) || !access) return E_FAIL;
  const auto key = access->GetAttrKey(kConfigList);
  if (!key || !access->TestAttributeValue(key)) return E_FAIL;
  const int size = access->GetListSize(key);
  if (size == 0) return E_FAIL;
  for (int index = 1; index <= size; ++index)
    if (const auto element = access->GetSpecObject(key, index); HoldsKind(element, *id)) feature = element;
  return S_OK;
}

HRESULT QORMfPartAlgoConfigs::ReadFeatureConfig(const QORISpecObject_var& feature,
                                                QORSoftwareConfiguration_var& configuration) {
  configuration = nullptr;
  if (!feature) return E_INVALIDARG;
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, kStreamAttribute);
  if (!key || !access->TestAttributeValue(key)) return E_FAIL;
  const QOROctets stream = access->GetOctets(key);
  if (stream.empty()) return E_FAIL;
  constexpr QORTrail trail{"QORMfPartAlgoConfigs::ReadFeatureConfig"};
  return trail.Guard(100, [&] {
    configuration = QORMake<QORSoftwareConfiguration>(stream.data(), static_cast<long>(stream.size()), 0);
    return S_OK;
  });
}

HRESULT QORMfPartAlgoConfigs::RemoveStoredFeature(const GUID& id) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, kConfigList);
  if (!key) return E_FAIL;
  const int size = access->GetListSize(key);
  for (int index = 1; index <= size; ++index)
    if (HoldsKind(access->GetSpecObject(key, index), id)) return access->UnsetAttributeValue(key, index);
  return E_FAIL;
}

QORMfPartAlgoConfigs::CacheEntry* QORMfPartAlgoConfigs::FindEntry(const GUID& id) {
  for (CacheEntry& entry : cache_)
    if (QORGuidEqual(entry.id, id)) return &entry;
  return nullptr;
}

void QORMfPartAlgoConfigs::AddEntry(const GUID& id, const QORSoftwareConfiguration_var& configuration) {
  if (CacheEntry* entry = FindEntry(id)) {
    entry->configuration = configuration;
    return;
  }
  cache_.push_back({id, configuration});
}

HRESULT QORMfPartAlgoConfigs::RemoveEntry(const GUID& id) {
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry)
    if (QORGuidEqual(entry->id, id)) {
      cache_.erase(entry);
      return S_OK;
    }
  return E_FAIL;
}
