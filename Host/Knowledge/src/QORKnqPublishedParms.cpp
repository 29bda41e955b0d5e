// Published parameters, stored in the lists of their feature.

#include "Host/Knowledge/QORKnqPublishedParms.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORKnqParm.h"

namespace {

// A value is stored as "=" followed by its text; an empty item is an unset value.
constexpr wchar_t kSetMark = L'=';

QORUnicodeString Encode(const QORKnqValue& value) {
  std::wstring text(1, kSetMark);
  switch (value.Kind()) {
    case QORKnqKind::Boolean:
      return text + (value.AsBoolean() ? L"1" : L"0");
    case QORKnqKind::Integer:
      return text + std::to_wstring(value.AsInteger());
    case QORKnqKind::Real:
    case QORKnqKind::Dimension: {
      char digits[32];
      std::snprintf(digits, sizeof digits, "%.17g", value.AsReal());
      return text + QORFromUtf8(digits);
    }
    case QORKnqKind::String:
      return text + value.AsString().Str();
    // An object cannot be kept as text: the item stays unset.
    case QORKnqKind::Object:
    case QORKnqKind::None:
      break;
  }
  return QORUnicodeString();
}

/// The value an item holds for a parameter of `type`; unset for an empty or unreadable item.
QORKnqValue Decode(const QORKnqType* type, const std::wstring& item) {
  if (!type || item.empty() || item[0] != kSetMark) return {};
  const std::wstring text = item.substr(1);
  wchar_t* end = nullptr;
  errno = 0;
  switch (type->kind) {
    case QORKnqKind::Boolean:
      return text == L"1" || text == L"0" ? QORKnqValue::Boolean(text == L"1") : QORKnqValue();
    case QORKnqKind::Integer: {
      const std::int64_t parsed = std::wcstoll(text.c_str(), &end, 10);
      return text.empty() || errno || *end ? QORKnqValue() : QORKnqValue::Integer(parsed);
    }
    case QORKnqKind::Real:
    case QORKnqKind::Dimension: {
      const double parsed = std::wcstod(text.c_str(), &end);
      if (text.empty() || errno || *end) return {};
      return type->IsMagnitude() ? QORKnqValue::Dimension(parsed) : QORKnqValue::Real(parsed);
    }
    case QORKnqKind::String:
      return QORKnqValue::String(QORUnicodeString(text));
    case QORKnqKind::Object:
    case QORKnqKind::None:
      break;
  }
  return {};
}

/// The lists that mark some of the published names, each following its name.
constexpr const char* kMarkLists[] = {QORKnqPublishedParms::kHidden, QORKnqPublishedParms::kLiterals};

/// The three lists of one feature, and its lists of marks.
struct Lists {
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var names, types, values;

  explicit Lists(QORBaseUnknown* feature) : access(As<QORISpecAttrAccess>(feature)) {
    if (!access) return;
    names = access->GetAttrKey(QORKnqPublishedParms::kNames);
    types = access->GetAttrKey(QORKnqPublishedParms::kTypes);
    values = access->GetAttrKey(QORKnqPublishedParms::kValues);
  }
  bool Present() const { return access && names && types && values; }
  /// Makes the lists that are missing; false when the feature cannot hold them.
  bool Make(QORBaseUnknown* feature) {
    const auto spec = As<QORISpecObject>(feature);
    if (!spec) return false;
    for (const char* name : {QORKnqPublishedParms::kNames, QORKnqPublishedParms::kTypes, QORKnqPublishedParms::kValues})
      if (FAILED(spec->AddAttribute(name, QORAttr::List, QORAttr::String, QORAttr::Neutral))) return false;
    *this = Lists(feature);
    return Present();
  }
  QORListValQORUnicodeString Names() const { return access->GetListOfStrings(names); }
  /// The names that a list of marks holds (kHidden, kLiterals); empty when the feature has no such list.
  QORListValQORUnicodeString Marked(const char* list) const {
    const QORISpecAttrKey_var key = AttributeKeyOf(access, list);
    return key ? access->GetListOfStrings(key) : QORListValQORUnicodeString();
  }
  /// Marks the name in the list or takes its mark away; the list is made when the first name is marked.
  HRESULT Mark(QORBaseUnknown* feature, const char* list, const QORUnicodeString& name, bool marked) const {
    QORListValQORUnicodeString names = Marked(list);
    const int found = names.Locate(name);
    if (marked == (found != 0)) return S_OK;
    if (marked)
      names.Append(name);
    else
      names.RemovePosition(found);
    QORISpecAttrKey_var key = access->GetAttrKey(list);
    if (!key) {
      const auto spec = As<QORISpecObject>(feature);
      if (!spec || FAILED(spec->AddAttribute(list, QORAttr::List, QORAttr::String, QORAttr::Neutral))) return E_FAIL;
      key = access->GetAttrKey(list);
    }
    return key ? access->SetListOfStrings(key, names) : E_FAIL;
  }
  /// The new name takes the marks of the old one, and only those.
  void MoveMarks(QORBaseUnknown* feature, const QORUnicodeString& from, const QORUnicodeString& to) const {
    for (const char* list : kMarkLists) {
      const bool marked = Marked(list).Locate(from) != 0;
      Mark(feature, list, from, false);
      Mark(feature, list, to, marked);
    }
  }
  void ClearMarks(QORBaseUnknown* feature, const QORUnicodeString& name) const {
    for (const char* list : kMarkLists) Mark(feature, list, name, false);
  }
  /// The item of a name, from 1; 0 when the feature publishes no parameter of that name.
  int Find(const QORUnicodeString& name) const { return Present() ? Names().Locate(name) : 0; }
};

/// The value of a published parameter: its item in the lists of its feature, found by name. The feature is
/// held weakly, since it keeps the parameter; once it is gone the parameter reads as unset.
class QORKnqPublishedStorage : public QORKnqParmStorage {
 public:
  QORKnqPublishedStorage(QORBaseUnknown* feature, const QORKnqType* type, QORUnicodeString name)
      : feature_(feature), type_(type), name_(std::move(name)) {}

  QORKnqValue Read() const override {
    const QORBaseUnknown_var feature = feature_.Get();
    const Lists lists(feature.Get());
    const int item = lists.Find(name_);
    if (!item) return {};
    const QORListValQORUnicodeString values = lists.access->GetListOfStrings(lists.values);
    return item <= values.Size() ? Decode(type_, values[item].Str()) : QORKnqValue();
  }

  HRESULT Rename(const QORUnicodeString& name) override;

  int ReadHidden() const override {
    const QORBaseUnknown_var feature = feature_.Get();
    const Lists lists(feature.Get());
    return lists.Find(name_) && lists.Marked(QORKnqPublishedParms::kHidden).Locate(name_) ? 1 : 0;
  }

  HRESULT WriteHidden(int hidden) override {
    const QORBaseUnknown_var feature = feature_.Get();
    const Lists lists(feature.Get());
    if (!lists.Find(name_)) return E_FAIL;
    return lists.Mark(feature.Get(), QORKnqPublishedParms::kHidden, name_, hidden != 0);
  }

  HRESULT Write(const QORKnqValue& value) override {
    const QORBaseUnknown_var feature = feature_.Get();
    const Lists lists(feature.Get());
    const int item = lists.Find(name_);
    if (!item) return E_FAIL;
    QORListValQORUnicodeString values = lists.access->GetListOfStrings(lists.values);
    while (values.Size() < item) values.Append(QORUnicodeString());
    values[item] = Encode(value);
    return lists.access->SetListOfStrings(lists.values, values);
  }

 private:
  QORBaseUnknown_WR feature_;
  const QORKnqType* type_;
  QORUnicodeString name_;
};

/// The parameter objects of a feature's items, kept with the feature so that a name answers the same
/// parameter at every call.
class QORKnqPublishedCache : public QORBaseUnknown {
 public:
  std::map<std::wstring, QORKnqParm_var> parameters;
};

// The key under which a feature keeps its cache.
const int kCacheAttachment = 0;

QORKnqPublishedCache* FindCache(QORBaseUnknown* feature) {
  return dynamic_cast<QORKnqPublishedCache*>(feature->Identity()->GetAttachment(&kCacheAttachment));
}

QORKnqPublishedCache& CacheOf(QORBaseUnknown* feature) {
  QORBaseUnknown* identity = feature->Identity();
  if (QORKnqPublishedCache* kept = FindCache(identity)) return *kept;
  const auto cache = QORMake<QORKnqPublishedCache>();
  identity->SetAttachment(&kCacheAttachment, cache.Get());
  return *cache;
}

/// The item of the old name takes the new one in the feature's lists, and the feature's parameter object
/// moves to it, so that the name comes back with the document.
HRESULT QORKnqPublishedStorage::Rename(const QORUnicodeString& name) {
  if (name == name_) return S_OK;
  const QORBaseUnknown_var feature = feature_.Get();
  const Lists lists(feature.Get());
  const int item = lists.Find(name_);
  if (!item) return S_OK;
  if (lists.Find(name)) return E_FAIL;
  QORListValQORUnicodeString names = lists.Names();
  names[item] = name;
  if (FAILED(lists.access->SetListOfStrings(lists.names, names))) return E_FAIL;
  lists.MoveMarks(feature.Get(), name_, name);
  if (QORKnqPublishedCache* cache = FindCache(feature.Get())) {
    const auto kept = cache->parameters.find(name_.Str());
    if (kept != cache->parameters.end()) {
      QORKnqParm_var parameter = kept->second;
      cache->parameters.erase(kept);
      cache->parameters[name.Str()] = parameter;
    }
  }
  name_ = name;
  return S_OK;
}

QORKnqParm* HostParameter(const QORIKnqParm_var& parameter) {
  return parameter ? dynamic_cast<QORKnqParm*>(parameter->Identity()) : nullptr;
}

/// Removes item `item` from each of the three lists.
void RemoveItem(const Lists& lists, int item) {
  for (const QORISpecAttrKey_var& key : {lists.names, lists.types, lists.values}) {
    QORListValQORUnicodeString list = lists.access->GetListOfStrings(key);
    if (item <= list.Size()) list.RemovePosition(item);
    lists.access->SetListOfStrings(key, list);
  }
}

void AppendItem(const Lists& lists, const QORUnicodeString& name, const QORKnqType* type, const QORKnqValue& value) {
  const std::pair<QORISpecAttrKey_var, QORUnicodeString> items[] = {
      {lists.names, name}, {lists.types, QORUnicodeString(type->name)}, {lists.values, Encode(value)}};
  for (const auto& [key, text] : items) {
    QORListValQORUnicodeString list = lists.access->GetListOfStrings(key);
    list.Append(text);
    lists.access->SetListOfStrings(key, list);
  }
}

/// A feature shows the parameters that it publishes as public children.
HRESULT PublishedChildStatus(QORBaseUnknown* feature, QORBaseUnknown* child, int& status) {
  if (!As<QORIKnqParm>(child) || !QORKnqPublishedParms::List(feature).Locate(QORBaseUnknown_var(child->Identity())))
    return E_FAIL;
  status = 0;
  return S_OK;
}

const bool publishedChildrenShown = (QORSpecObject::SetForeignChildStatus(&PublishedChildStatus), true);

}  // namespace

QORListValQORBaseUnknown_var QORKnqPublishedParms::List(QORBaseUnknown* feature) {
  QORListValQORBaseUnknown_var published;
  const Lists lists(feature);
  if (!lists.Present()) return published;
  const QORListValQORUnicodeString names = lists.Names();
  const QORListValQORUnicodeString types = lists.access->GetListOfStrings(lists.types);
  QORKnqPublishedCache& cache = CacheOf(feature);
  for (int item = 1; item <= names.Size(); ++item) {
    QORKnqParm_var& parameter = cache.parameters[names[item].Str()];
    if (!parameter) {
      // An item read back from disk: its parameter is made on first demand.
      const QORKnqType* type =
          item <= types.Size() ? QORParmDictionary::FindType(types[item].ConvertToChar().c_str()) : nullptr;
      if (!type) continue;
      parameter = QORMake<QORKnqParm>(type, names[item],
                                      std::make_unique<QORKnqPublishedStorage>(feature->Identity(), type, names[item]));
      parameter->SetOwner(feature->Identity());
      parameter->SetNewLiteral(lists.Marked(kLiterals).Locate(names[item]) ? 1 : 0);
    }
    published.Append(QORBaseUnknown_var(parameter));
  }
  return published;
}

HRESULT QORKnqPublishedParms::Publish(QORBaseUnknown* feature, const QORIKnqParm_var& parameter) {
  QORKnqParm* host = HostParameter(parameter);
  if (!feature || !host) return E_INVALIDARG;
  const QORUnicodeString name = host->GetName();
  Lists lists(feature);
  if (lists.Find(name)) {
    const QORListValQORBaseUnknown_var published = List(feature);
    return published.Locate(QORBaseUnknown_var(host)) ? S_FALSE : E_INVALIDARG;
  }
  if (!lists.Present() && !lists.Make(feature)) return E_INVALIDARG;

  const QORKnqParm_var kept(host);
  // The parameter leaves what held it before: another feature that published it, or the container that
  // made it.
  if (const QORBaseUnknown_var owner = host->GetOwner(); owner && owner->Identity() != feature->Identity()) {
    if (As<QORISpecObject>(owner)) Withdraw(owner.Get(), parameter);
    if (const auto factory = As<QORIKnqParmFactory>(owner)) factory->Remove(host);
  }
  AppendItem(lists, name, host->GetType(), host->Value());
  lists.Mark(feature, kLiterals, name, host->IsNewLiteral() != 0);
  host->MoveStorage(std::make_unique<QORKnqPublishedStorage>(feature->Identity(), host->GetType(), name));
  host->SetOwner(feature->Identity());
  CacheOf(feature).parameters[name.Str()] = kept;
  return S_OK;
}

HRESULT QORKnqPublishedParms::Withdraw(QORBaseUnknown* feature, const QORIKnqParm_var& parameter) {
  QORKnqParm* host = HostParameter(parameter);
  if (!feature || !host) return E_INVALIDARG;
  QORKnqPublishedCache* cache = FindCache(feature);
  if (!cache) return S_FALSE;
  const auto cached = std::find_if(cache->parameters.begin(), cache->parameters.end(),
                                   [host](const auto& entry) { return entry.second.Get() == host; });
  if (cached == cache->parameters.end()) return S_FALSE;
  const Lists lists(feature);
  const QORKnqParm_var kept(host);
  const int item = lists.Find(QORUnicodeString(cached->first));
  host->MoveStorage(std::make_unique<QORKnqOwnStorage>());
  host->SetOwner(nullptr);
  cache->parameters.erase(cached);
  if (item) {
    lists.ClearMarks(feature, lists.Names()[item]);
    RemoveItem(lists, item);
  }
  return S_OK;
}
