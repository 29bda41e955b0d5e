// An input description that keeps a derived class's answer between two updates of its feature: the cache of
// the type and of the main input or modified features, its check and its invalidation.

#include "Kivaform/QORMfShape/QORZvrCacheInputDescriptionAdaptor.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORRZLIsUnderOXQ.h"
#include "Host/Runtime/QORSysLog.h"

QOR_REGISTER(QORZvrCacheInputDescriptionAdaptor)
    .Kind(1)
    .Base("QORIniInputDescriptionAdaptor")
    .LateType("QORNull")
    .Component("Kivaform");

namespace {
bool IsOdd(unsigned type) { return (type & 1U) != 0; }
}  // namespace

QORZvrCacheInputDescriptionAdaptor::QORZvrCacheInputDescriptionAdaptor() : type_(0), enabled_(1), filled_(0) {}

QORZvrCacheInputDescriptionAdaptor::~QORZvrCacheInputDescriptionAdaptor() { ResetCache(); }

HRESULT QORZvrCacheInputDescriptionAdaptor::ManageCache(std::int32_t value) {
  if (value == kResetCache)
    ResetCache();
  else
    enabled_ = static_cast<unsigned>(value) & 1U;
  return S_OK;
}

bool QORZvrCacheInputDescriptionAdaptor::MakeUseOfCache(std::int32_t& stamp) {
  if (!enabled_) return false;
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature || !feature->IsUpToDate({})) return false;
  stamp = static_cast<std::int32_t>(feature->GetUpdateStamp());
  return true;
}

bool QORZvrCacheInputDescriptionAdaptor::InvalidCache(std::int32_t stamp) {
  if (filled_ && stamp == stamp_) {
    CheckCache();
    return false;
  }
  if (filled_) ResetCache();
  return true;
}

void QORZvrCacheInputDescriptionAdaptor::CheckCache() {
  if (!QORRZLIsUnderOXQ::IsUnderOXQ() || QORRZLIsUnderOXQ::IsPerfOnly()) return;
  FeatureType type = FeatureType_Creation;
  QORBaseUnknown_var input;
  QORListValQORBaseUnknown_var features;
  const HRESULT status = ComputeTypeAndInputs(type, input, features);
  if (!AgreesWithCache(status, type, input, features))
    QORSysLogAbend("FATAL ERROR in QORZvrCacheInputDescriptionAdaptor\n");
}

bool QORZvrCacheInputDescriptionAdaptor::AgreesWithCache(HRESULT status, FeatureType type,
                                                         const QORBaseUnknown_var& input,
                                                         const QORListValQORBaseUnknown_var& features) const {
  // The whole type is compared: a type the cache's two bits cannot hold disagrees with it.
  if (FAILED(status) || static_cast<unsigned>(type) != type_) return false;
  if (input != EntryAt(0)) return false;
  if (static_cast<std::size_t>(features.Size()) > kMaxEntries) return false;
  if (entries_.empty()) return true;
  switch (type_) {
    case FeatureType_Modification:
      return HoldsExactlyTheEntries(features);
    case FeatureType_Other:
      return entries_.size() == 1;
    default:
      return false;
  }
}

bool QORZvrCacheInputDescriptionAdaptor::HoldsExactlyTheEntries(const QORListValQORBaseUnknown_var& features) const {
  if (static_cast<std::size_t>(features.Size()) != entries_.size()) return false;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const QORBaseUnknown_var cached = EntryAt(index);
    int found = 0;
    for (const QORBaseUnknown_var& feature : features)
      if (cached && feature == cached) ++found;
    if (found != 1) return false;
  }
  return true;
}

void QORZvrCacheInputDescriptionAdaptor::ResetCache() {
  entries_.clear();
  stamp_ = 0;
  type_ = 0;
  filled_ = 0;
}

void QORZvrCacheInputDescriptionAdaptor::StoreModifiedFeatures(const QORBaseUnknown_var& input,
                                                               const QORListValQORBaseUnknown_var& features) {
  entries_.clear();
  if (type_ == FeatureType_Other) {
    entries_.push_back(input ? input->GetComponentWeakRef() : QORBaseUnknown_WR());
    return;
  }
  // A list longer than the count can hold is not cached: every request then computes it again.
  if (static_cast<std::size_t>(features.Size()) > kMaxEntries) return;
  entries_.reserve(features.Size());
  for (int index = 1; index <= features.Size(); ++index) {
    const QORBaseUnknown_var& feature = features[index];
    entries_.push_back(feature ? feature->GetComponentWeakRef() : QORBaseUnknown_WR());
  }
}

HRESULT QORZvrCacheInputDescriptionAdaptor::ComputeAndStore(std::int32_t stamp, FeatureType& type,
                                                            QORBaseUnknown_var& input,
                                                            QORListValQORBaseUnknown_var& features) {
  const HRESULT status = ComputeTypeAndInputs(type, input, features);
  // A failed computation is not kept: the next request computes again.
  if (FAILED(status) || static_cast<std::size_t>(features.Size()) > kMaxEntries) return status;
  type_ = static_cast<unsigned>(type) & 3U;
  stamp_ = stamp;
  StoreModifiedFeatures(input, features);
  filled_ = 1;
  return status;
}

QORBaseUnknown_var QORZvrCacheInputDescriptionAdaptor::EntryAt(std::size_t index) const {
  return index < entries_.size() ? entries_[index].Get() : QORBaseUnknown_var();
}

HRESULT QORZvrCacheInputDescriptionAdaptor::GetFeatureType(FeatureType& type) {
  QORBaseUnknown_var input;
  QORListValQORBaseUnknown_var features;
  std::int32_t stamp = 0;
  if (!MakeUseOfCache(stamp)) return ComputeTypeAndInputs(type, input, features);
  if (!InvalidCache(stamp)) {
    type = static_cast<FeatureType>(type_);
    return S_OK;
  }
  return ComputeAndStore(stamp, type, input, features);
}

HRESULT QORZvrCacheInputDescriptionAdaptor::GetMainInput(QORBaseUnknown_var& input) {
  input = {};
  FeatureType type = FeatureType_Creation;
  QORListValQORBaseUnknown_var features;
  std::int32_t stamp = 0;
  if (!MakeUseOfCache(stamp)) {
    const HRESULT status = ComputeTypeAndInputs(type, input, features);
    return type == FeatureType_Creation || !input ? E_FAIL : status;
  }
  HRESULT status = S_OK;
  if (InvalidCache(stamp)) {
    status = ComputeAndStore(stamp, type, input, features);
    if (!filled_) return type == FeatureType_Creation || !input ? E_FAIL : status;
  } else {
    input = EntryAt(0);
    status = input ? S_OK : E_FAIL;
  }
  return type_ != FeatureType_Creation && input ? status : E_FAIL;
}

HRESULT QORZvrCacheInputDescriptionAdaptor::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  features.RemoveAll();
  FeatureType type = FeatureType_Creation;
  QORBaseUnknown_var input;
  std::int32_t stamp = 0;
  if (!MakeUseOfCache(stamp)) {
    const HRESULT status = ComputeTypeAndInputs(type, input, features);
    return type == FeatureType_Creation || type == FeatureType_Other ? E_FAIL : status;
  }
  HRESULT status = S_OK;
  if (InvalidCache(stamp)) {
    status = ComputeAndStore(stamp, type, input, features);
    if (!filled_) return IsOdd(static_cast<unsigned>(type)) ? status : E_FAIL;
  } else if (type_ != FeatureType_Other) {
    for (const QORBaseUnknown_WR& entry : entries_) {
      if (QORBaseUnknown_var feature = entry.Get())
        features.Append(feature);
      else
        status = E_FAIL;
    }
  }
  return IsOdd(type_) ? status : E_FAIL;
}
