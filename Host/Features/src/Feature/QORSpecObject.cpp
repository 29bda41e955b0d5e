// The host object of features: keyed attribute access, children, visibility, properties, and the links
// that the update engine follows.

#include "Host/Features/QORSpecObject.h"

#include <algorithm>
#include <utility>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/src/QORSpecInternal.h"
#include "Host/Features/src/QORSpecNameTable.h"
#include "Host/Runtime/QORAddressTable.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORLeakTracker.h"

QOR_REGISTER(QORSpecObject)
    .Base("QORSpecObjectExt")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORISpecAttrAccess, QORIDescendants, QORILinkableObject,
             QORISpecVisible, QORISpecChildPrivacy, QORIProperty, QORISpecEvents, QORIOsmExtendable>()
    .AnswersWhen<QORIOsmExtension>(&QORSpecObject::ExtendsAFeature);

namespace {
constexpr const char* kFeatureList = "_FtrList";
constexpr const char* kHidden = "_Hidden";

/// The index a list getter reads: single values at 0 (or 1).
bool HasValueAt(QORSpecAttribute* attribute, int index) { return attribute && attribute->Value(index); }

template <class T>
const T* ValueAs(QORSpecAttribute* attribute, int index) {
  if (!attribute) return nullptr;
  const QORSpecValue* value = attribute->Value(index);
  return value ? std::get_if<T>(value) : nullptr;
}

/// A list of features, each once, without the feature it is made for. A short list is searched along; a long
/// one keeps a set from then on, so that a feature with many dependents is not listed in square time.
class UniqueFeatures {
 public:
  explicit UniqueFeatures(const QORSpecObject* self) : self_(self) {}
  void Append(QORSpecObject* item) {
    if (!item || item == self_) return;
    if (list_.empty()) list_.reserve(kFirstRoom);
    if (list_.size() < kSearchAlong) {
      if (std::find(list_.begin(), list_.end(), item) == list_.end()) list_.push_back(item);
      return;
    }
    if (seen_.Size() == 0)
      for (QORSpecObject* listed : list_) seen_.Insert(listed);
    if (seen_.Insert(item).second) list_.push_back(item);
  }
  std::vector<QORSpecObject*> Take() { return std::move(list_); }

 private:
  static constexpr std::size_t kSearchAlong = 16;
  /// Most features read, and are read by, a handful: their list is made once.
  static constexpr std::size_t kFirstRoom = 8;
  const QORSpecObject* self_;
  std::vector<QORSpecObject*> list_;
  QORAddressTable<char> seen_;
};
}  // namespace

QORSpecObject* QORSpecInternal::FeatureOfObject(const QORBaseUnknown* object) {
  return object ? dynamic_cast<QORSpecObject*>(object->Identity()) : nullptr;
}

QORSpecObject::QORSpecObject() : QORSpecObject(QORLateType::Intern("QORSpecObject")) {}

QORSpecObject::QORSpecObject(const QORLateType* type) {
  QORLeakTracker::Add("QORSpecObject");
  SetLateType(type);
  created_ = modified_ = QORSpecClock::Now();
  stamp_ = QORSpecStamps::Next();
}

std::size_t QORSpecObject::leftOutOfDateCount_ = 0;

QORSpecObject::~QORSpecObject() {
  ClearLeftOutOfDate();
  QORSpecNameTable::Ended(*this);
  Unlink();
  for (const QORSpecAttribute_var& attribute : attributes_) attribute->Detach();
  QORLeakTracker::Remove("QORSpecObject");
}

void QORSpecObject::Rename(QORUnicodeString name) {
  const QORUnicodeString before = std::exchange(name_, std::move(name));
  QORSpecNameTable::Renamed(*this, before);
  // Containers find their start-ups by name.
  if (startUp_) QORFeatCont::StartUpRenamed();
}

// Attributes.

QORSpecAttribute* QORSpecObject::FindAttribute(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

QORSpecAttribute* QORSpecObject::Resolve(const QORISpecAttrKey_var& key) const {
  if (!key) return nullptr;
  if (auto* attribute = dynamic_cast<QORSpecAttribute*>(key->Identity()); attribute && attribute->Owner() == this)
    return attribute;
  return FindAttribute(key->GetName().Str());
}

QORSpecAttribute* QORSpecObject::AddAttributeData(const char* name, int kind, int listKind, int quality) {
  if (!name || !*name || byName_.count(name)) return nullptr;
  auto attribute = QORMake<QORSpecAttribute>(this, name, kind, kind == QORAttr::List ? listKind : 0, quality);
  byName_[name] = attribute.Get();
  attributes_.push_back(attribute);
  return attribute.Get();
}

QORSpecAttribute* QORSpecObject::FeatureList(bool create) {
  QORSpecAttribute* list = FindAttribute(kFeatureList);
  if (!list && create) list = AddAttributeData(kFeatureList, QORAttr::List, QORAttr::Component, QORAttr::Neutral);
  return list;
}

QORISpecAttrKey_var QORSpecObject::GetAttrKey(const char* name) {
  return name ? QORISpecAttrKey_var(FindAttribute(name)) : QORISpecAttrKey_var();
}

QORListValQORISpecAttrKey_var QORSpecObject::ListAttrKeys(int quality) {
  QORListValQORISpecAttrKey_var keys;
  for (const QORSpecAttribute_var& attribute : attributes_)
    if (quality < 0 || attribute->GetQuality() == quality) keys.Append(QORISpecAttrKey_var(attribute.Get()));
  return keys;
}

QORISpecAttribute_var QORSpecObject::GetAttribute(const QORISpecAttrKey_var& key) {
  return QORISpecAttribute_var(Resolve(key));
}

int QORSpecObject::TestAttributeValue(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->IsValuated(index) : 0;
}

HRESULT QORSpecObject::UnsetAttributeValue(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Unset(index) : E_INVALIDARG;
}

int QORSpecObject::GetType(const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetType() : 0;
}
int QORSpecObject::GetListType(const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetListType() : 0;
}
int QORSpecObject::GetQuality(const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetQuality() : 0;
}

int QORSpecObject::GetAttributeMode(const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Mode() : -1;
}

HRESULT QORSpecObject::SetAttributeMode(const QORISpecAttrKey_var& key, int mode) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!attribute) return E_INVALIDARG;
  attribute->SetMode(mode);
  return S_OK;
}

QORISpecObject_var QORSpecObject::GetSpecObject(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!HasValueAt(attribute, index)) return {};
  const auto* target = ValueAs<QORSpecTarget>(attribute, index);
  if (!target) return {};
  if (target->foreign) return As<QORISpecObject>(target->foreign);
  return As<QORISpecObject>(attribute->FinalFeature(index));
}

HRESULT QORSpecObject::SetSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->SetObject(object, index) : E_INVALIDARG;
}

QORBaseUnknown_var QORSpecObject::GetExternalObject(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetObject(index) : QORBaseUnknown_var();
}

HRESULT QORSpecObject::SetExternalObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index) {
  return SetSpecObject(key, object, index);
}

QORUnicodeString QORSpecObject::GetString(const QORISpecAttrKey_var& key, int index) {
  const auto* value = ValueAs<QORUnicodeString>(Resolve(key), index);
  return value ? *value : QORUnicodeString();
}
HRESULT QORSpecObject::SetString(const QORISpecAttrKey_var& key, const QORUnicodeString& value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Assign(index, value) : E_INVALIDARG;
}

std::int64_t QORSpecObject::GetInteger(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (const auto* value = ValueAs<std::int64_t>(attribute, index)) return *value;
  if (const auto* value = ValueAs<bool>(attribute, index)) return *value ? 1 : 0;
  return 0;
}
HRESULT QORSpecObject::SetInteger(const QORISpecAttrKey_var& key, std::int64_t value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!attribute) return E_INVALIDARG;
  if (attribute->ValueKind() == QORAttr::Boolean) return attribute->Assign(index, value != 0);
  if (attribute->ValueKind() == QORAttr::Double) return attribute->Assign(index, static_cast<double>(value));
  return attribute->Assign(index, value);
}

double QORSpecObject::GetDouble(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (const auto* value = ValueAs<double>(attribute, index)) return *value;
  if (const auto* value = ValueAs<std::int64_t>(attribute, index)) return static_cast<double>(*value);
  return 0.0;
}
HRESULT QORSpecObject::SetDouble(const QORISpecAttrKey_var& key, double value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Assign(index, value) : E_INVALIDARG;
}

int QORSpecObject::GetBoolean(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (const auto* value = ValueAs<bool>(attribute, index)) return *value ? 1 : 0;
  if (const auto* value = ValueAs<std::int64_t>(attribute, index)) return *value != 0 ? 1 : 0;
  return 0;
}
HRESULT QORSpecObject::SetBoolean(const QORISpecAttrKey_var& key, int value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!attribute) return E_INVALIDARG;
  if (attribute->ValueKind() == QORAttr::Integer) return attribute->Assign(index, std::int64_t{value != 0});
  return attribute->Assign(index, value != 0);
}

QOROctets QORSpecObject::GetOctets(const QORISpecAttrKey_var& key, int index) {
  const auto* value = ValueAs<QOROctets>(Resolve(key), index);
  return value ? *value : QOROctets();
}
HRESULT QORSpecObject::SetOctets(const QORISpecAttrKey_var& key, const QOROctets& value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Assign(index, value) : E_INVALIDARG;
}

QORError_var QORSpecObject::GetError(const QORISpecAttrKey_var& key, int index) {
  const auto* value = ValueAs<QORError_var>(Resolve(key), index);
  return value ? *value : QORError_var();
}
HRESULT QORSpecObject::SetError(const QORISpecAttrKey_var& key, QORError* value, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!attribute) return E_INVALIDARG;
  if (!value) return attribute->Clear(index);
  return attribute->Assign(index, QORError_var(value));
}

namespace {
template <class Item, class Stored, class List>
List ReadList(QORSpecAttribute* attribute) {
  List list;
  if (!attribute || !attribute->IsList()) return list;
  for (const QORSpecValue& item : attribute->Items())
    if (const auto* value = std::get_if<Stored>(&item)) list.Append(static_cast<Item>(*value));
  return list;
}
template <class Stored, class List>
HRESULT WriteList(QORSpecAttribute* attribute, const List& values) {
  if (!attribute || !attribute->IsList()) return E_INVALIDARG;
  attribute->Clear(0);
  for (const auto& value : values) {
    const HRESULT status = attribute->Assign(0, static_cast<Stored>(value));
    if (FAILED(status)) return status;
  }
  // An empty list is set, not unset.
  attribute->MarkListSet();
  return S_OK;
}
}  // namespace

QORRawColldouble QORSpecObject::GetListOfDoubles(const QORISpecAttrKey_var& key) {
  return ReadList<double, double, QORRawColldouble>(Resolve(key));
}
HRESULT QORSpecObject::SetListOfDoubles(const QORISpecAttrKey_var& key, const QORRawColldouble& values) {
  return WriteList<double>(Resolve(key), values);
}
QORRawCollint QORSpecObject::GetListOfIntegers(const QORISpecAttrKey_var& key) {
  return ReadList<int, std::int64_t, QORRawCollint>(Resolve(key));
}
HRESULT QORSpecObject::SetListOfIntegers(const QORISpecAttrKey_var& key, const QORRawCollint& values) {
  return WriteList<std::int64_t>(Resolve(key), values);
}
QORListValQORUnicodeString QORSpecObject::GetListOfStrings(const QORISpecAttrKey_var& key) {
  return ReadList<QORUnicodeString, QORUnicodeString, QORListValQORUnicodeString>(Resolve(key));
}
HRESULT QORSpecObject::SetListOfStrings(const QORISpecAttrKey_var& key, const QORListValQORUnicodeString& values) {
  return WriteList<QORUnicodeString>(Resolve(key), values);
}

int QORSpecObject::GetListSize(const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->Size() : 0;
}

HRESULT QORSpecObject::MoveSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int position) {
  QORSpecAttribute* attribute = Resolve(key);
  const int from = attribute ? LocateSpecObject(key, object) : 0;
  if (from == 0 || position < 1 || position > attribute->Size()) return E_FAIL;
  return from == position ? S_OK : attribute->MoveItem(from, position);
}

int QORSpecObject::LocateSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object) {
  QORSpecAttribute* attribute = Resolve(key);
  if (!attribute || !object || !attribute->IsList()) return 0;
  QORBaseUnknown* identity = object->Identity();
  if (QORSpecObject* feature = QORSpecInternal::FeatureOfObject(identity)) return attribute->Locate(feature);
  for (int position = 1; position <= attribute->Size(); ++position) {
    const auto* target = std::get_if<QORSpecTarget>(&attribute->Items()[position - 1]);
    if (target && (target->attribute == identity || (target->foreign && target->foreign->Identity() == identity)))
      return position;
  }
  return 0;
}

HRESULT QORSpecObject::SetLinkedAttribute(const QORISpecAttrKey_var& key, QORISpecAttribute* target, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->SetAttribute(target, index) : E_INVALIDARG;
}

QORISpecAttribute_var QORSpecObject::GetLinkedAttribute(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetConnectedAttribute(index) : QORISpecAttribute_var();
}

QORISpecAttribute_var QORSpecObject::GetFinalAttribute(const QORISpecAttrKey_var& key, int index) {
  QORSpecAttribute* attribute = Resolve(key);
  return attribute ? attribute->GetFinalAttribute(index) : QORISpecAttribute_var();
}

QORListOfQORSpecPointing QORSpecObject::ListPointing() {
  std::vector<QORSpecAttribute*> pointing;
  for (const auto& [attribute, count] : pointedBy_) pointing.push_back(attribute);
  for (const QORSpecAttribute_var& own : attributes_)
    for (const auto& [attribute, count] : own->PointedBy()) pointing.push_back(attribute);
  std::sort(pointing.begin(), pointing.end());
  pointing.erase(std::unique(pointing.begin(), pointing.end()), pointing.end());
  std::erase_if(pointing, [](const QORSpecAttribute* attribute) { return !attribute->Owner(); });
  std::sort(pointing.begin(), pointing.end(), [](const QORSpecAttribute* a, const QORSpecAttribute* b) {
    if (a->Owner()->Number() != b->Owner()->Number()) return a->Owner()->Number() < b->Owner()->Number();
    return a->Name() < b->Name();
  });
  QORListOfQORSpecPointing list;
  for (QORSpecAttribute* attribute : pointing)
    list.Append({As<QORISpecObject>(attribute->Owner()), QORISpecAttrKey_var(attribute)});
  return list;
}

QORListValQORBaseUnknown_var QORSpecObject::ListPointingObjects(const QORIID& iid, int quality,
                                                                const QORISpecAttrKey_var& key) {
  const std::string name = key ? key->GetName().Str() : std::string();
  QORListValQORBaseUnknown_var owners;
  for (const QORSpecPointing& pointing : ListPointing()) {
    auto* attribute = dynamic_cast<QORSpecAttribute*>(pointing.key.Get());
    if (!name.empty() && attribute->Name() != name) continue;
    if (quality != 0 && attribute->GetQuality() != quality) continue;
    if (!QORSpecInternal::Answers(attribute->Owner(), iid)) continue;
    QORBaseUnknown_var owner(attribute->Owner());
    if (!owners.Locate(owner)) owners.Append(owner);
  }
  return owners;
}

// Children.

HRESULT QORSpecObject::Append(const QORISpecObject_var& child) {
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(child.Get());
  if (!feature) return E_INVALIDARG;
  QORSpecTarget target;
  target.feature = feature;
  return FeatureList(true)->Assign(0, std::move(target));
}

HRESULT QORSpecObject::AddChild(const QORISpecObject_var& child, int position) {
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(child.Get());
  if (!feature) return E_INVALIDARG;
  QORSpecTarget target;
  target.feature = feature;
  return FeatureList(true)->InsertAt(position, std::move(target));
}

int QORSpecObject::GetPosition(const QORISpecObject_var& child) {
  QORSpecAttribute* list = FeatureList(false);
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(child.Get());
  return list && feature && feature->aggregating_ == list ? list->Locate(feature) : 0;
}

HRESULT QORSpecObject::SetPosition(const QORISpecObject_var& child, int position) {
  const int from = GetPosition(child);
  if (from == 0) return E_FAIL;
  QORSpecAttribute* list = FeatureList(false);
  return list->MoveItem(from, std::clamp(position, 1, list->Size()));
}

QORISpecObject_var QORSpecObject::GetChildAtPosition(int position) {
  QORSpecAttribute* list = FeatureList(false);
  const auto* target = ValueAs<QORSpecTarget>(list, position);
  return target && target->feature ? As<QORISpecObject>(target->feature) : QORISpecObject_var();
}

int QORSpecObject::GetNumberOfChildren() {
  QORSpecAttribute* list = FeatureList(false);
  return list ? list->Size() : 0;
}

QORListValQORISpecObject_var QORSpecObject::GetDirectChildren(const char* interfaceName) {
  QORListValQORISpecObject_var children;
  const QORSpecInternal::AskedInterface asked(interfaceName);
  if (QORSpecAttribute* list = FeatureList(false))
    for (const QORSpecValue& item : list->Items())
      if (const auto* target = std::get_if<QORSpecTarget>(&item); target && asked.AnsweredBy(target->feature))
        children.Append(As<QORISpecObject>(target->feature));
  return children;
}

QORListValQORISpecObject_var QORSpecObject::GetAllChildren(const char* interfaceName) {
  QORListValQORISpecObject_var all;
  const QORSpecInternal::AskedInterface asked(interfaceName);
  // Depth first without recursion: the stack holds the children still to visit, last first.
  std::vector<QORSpecObject*> stack;
  auto pushChildren = [&stack](QORSpecObject* father) {
    QORSpecAttribute* list = father->FeatureList(false);
    if (!list) return;
    for (auto item = list->Items().rbegin(); item != list->Items().rend(); ++item)
      if (const auto* target = std::get_if<QORSpecTarget>(&*item); target && target->feature)
        stack.push_back(target->feature);
  };
  pushChildren(this);
  while (!stack.empty()) {
    QORSpecObject* child = stack.back();
    stack.pop_back();
    if (asked.AnsweredBy(child)) all.Append(As<QORISpecObject>(child));
    pushChildren(child);
  }
  return all;
}

HRESULT QORSpecObject::RemoveChild(const QORISpecObject_var& child) {
  const int position = GetPosition(child);
  return position ? FeatureList(false)->Clear(position) : E_FAIL;
}

// Documents.

QORHandle<QORDocument> QORSpecObject::GetDocument() {
  return container_ && container_->Document() ? QORHandle<QORDocument>(container_->Document())
                                              : QORHandle<QORDocument>();
}
QORHandle<QORContainer> QORSpecObject::GetContainer() { return QORHandle<QORContainer>(container_); }

std::vector<unsigned char> QORSpecObject::GetPersistentIdentifier() {
  if (!container_) return {};
  const QORString name = container_->GetContainerName();
  std::vector<unsigned char> identifier(name.c_str(), name.c_str() + name.GetLengthInChar());
  identifier.push_back(0);
  for (int shift = 24; shift >= 0; shift -= 8) identifier.push_back(static_cast<unsigned char>(number_ >> shift));
  return identifier;
}

// Visibility.

HRESULT QORSpecObject::GetVisibleStatus(QORBaseUnknown*, int& status) {
  QORSpecAttribute* hidden = FindAttribute(kHidden);
  const auto* value = ValueAs<bool>(hidden, 0);
  status = value && *value ? 1 : 0;
  return S_OK;
}

HRESULT QORSpecObject::GetVisibleRepresentative(QORBaseUnknown* context, QORBaseUnknown_var& shown) {
  // The nearest father shown on its own stands for a feature that is not.
  for (QORSpecObject* walk = this; walk; walk = walk->father_) {
    int status = 0;
    walk->GetVisibleStatus(context, status);
    if (status == 0) {
      shown = QORBaseUnknown_var(walk);
      return S_OK;
    }
  }
  shown = nullptr;
  return E_FAIL;
}

namespace {
QORSpecObject::ForeignChildStatus foreignChildStatus = nullptr;
}

void QORSpecObject::SetForeignChildStatus(ForeignChildStatus answer) { foreignChildStatus = answer; }

HRESULT QORSpecObject::GetChildPrivacy(QORBaseUnknown* child, int& status) {
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(child);
  if (!feature && child && foreignChildStatus) return foreignChildStatus(this, child, status);
  if (!feature || feature->father_ != this) return E_FAIL;
  if (feature->aggregating_ == FeatureList(false)) {
    status = 0;
  } else {
    const QORSpecAttribute* list = feature->FeatureList(false);
    status = list && list->Size() > 0 ? 2 : 1;
  }
  return S_OK;
}

// Properties.

HRESULT QORSpecObject::SetProperty(const char* name, const QORPropertyValue& value, int persistent) {
  if (!name || !*name) return E_INVALIDARG;
  for (Property& property : properties_) {
    if (property.name != name) continue;
    property.value = value;
    property.persistent = persistent != 0;
    NoteChange();
    return S_OK;
  }
  properties_.push_back({name, value, persistent != 0});
  NoteChange();
  return S_OK;
}

HRESULT QORSpecObject::GetProperty(const char* name, QORPropertyValue& value) {
  for (const Property& property : properties_)
    if (name && property.name == name) {
      value = property.value;
      return S_OK;
    }
  return E_FAIL;
}

int QORSpecObject::HasProperty(const char* name) {
  QORPropertyValue ignored;
  return GetProperty(name, ignored) == S_OK ? 1 : 0;
}

HRESULT QORSpecObject::RemoveProperty(const char* name) {
  const auto removed =
      std::erase_if(properties_, [name](const Property& property) { return name && property.name == name; });
  if (removed) NoteChange();
  return removed ? S_OK : S_FALSE;
}

QORList<QORString> QORSpecObject::ListProperties() {
  QORList<QORString> names;
  for (const Property& property : properties_) names.Append(QORString(property.name));
  return names;
}

// The links the update follows.

QORSpecObject* QORSpecObject::Maker() const {
  QORSpecObject* father = father_;
  if (!father) return nullptr;
  for (const QORSpecAttribute_var& attribute : father->attributes_) {
    if (!QORAttr::IsLinkKind(attribute->ValueKind()) || attribute->GetQuality() != QORAttr::Out) continue;
    auto names = [&](const QORSpecValue& value) {
      const auto* target = std::get_if<QORSpecTarget>(&value);
      return target && target->feature == this;
    };
    if (names(attribute->Single())) return father;
    for (const QORSpecValue& item : attribute->Items())
      if (names(item)) return father;
  }
  return nullptr;
}

std::vector<QORSpecObject*> QORSpecObject::Inputs() const {
  UniqueFeatures inputs(this);
  for (const QORSpecAttribute_var& attribute : attributes_) {
    const int kind = attribute->ValueKind();
    const bool component = kind == QORAttr::Component;
    if (!component && !(QORAttr::IsLinkKind(kind) && attribute->GetQuality() == QORAttr::In)) continue;
    auto add = [&](const QORSpecValue& value) {
      const auto* target = std::get_if<QORSpecTarget>(&value);
      if (!target) return;
      QORSpecObject* input = QORSpecAttribute::FeatureOf(*target);
      // A result that its feature gives out is as new as that feature's last build: the feature comes first.
      if (QORSpecObject* maker = !component && input ? input->Maker() : nullptr) inputs.Append(maker);
      inputs.Append(input);
    };
    add(attribute->Single());
    for (const QORSpecValue& item : attribute->Items()) add(item);
  }
  for (QORSpecObject* input : inputs_) inputs.Append(input);
  return inputs.Take();
}

std::vector<QORSpecObject*> QORSpecObject::Dependents() const {
  UniqueFeatures dependents(this);
  auto consider = [&](QORSpecAttribute* attribute) {
    if (!attribute->Owner()) return;
    const int kind = attribute->ValueKind();
    if (kind == QORAttr::Component || (QORAttr::IsLinkKind(kind) && attribute->GetQuality() == QORAttr::In))
      dependents.Append(attribute->Owner());
  };
  for (const auto& [attribute, count] : pointedBy_) consider(attribute);
  for (const QORSpecAttribute_var& own : attributes_)
    for (const auto& [attribute, count] : own->PointedBy()) consider(attribute);
  for (QORSpecObject* dependent : addedBy_) dependents.Append(dependent);
  // What reads a result this feature makes reads this feature's build.
  auto considerLinksTo = [&](const QORSpecValue& value) {
    const auto* target = std::get_if<QORSpecTarget>(&value);
    QORSpecObject* made = target ? target->feature : nullptr;
    if (!made || made->Maker() != this) return;
    for (const auto& [attribute, count] : made->pointedBy_)
      if (attribute->ValueKind() != QORAttr::Component) consider(attribute);
  };
  for (const QORSpecAttribute_var& own : attributes_) {
    if (!QORAttr::IsLinkKind(own->ValueKind()) || own->GetQuality() != QORAttr::Out) continue;
    considerLinksTo(own->Single());
    for (const QORSpecValue& item : own->Items()) considerLinksTo(item);
  }
  return dependents.Take();
}

void QORSpecObject::AddInput(QORSpecObject* input) {
  if (!input || input == this || std::find(inputs_.begin(), inputs_.end(), input) != inputs_.end()) return;
  inputs_.push_back(input);
  input->addedBy_.push_back(this);
}

void QORSpecObject::RemoveInput(QORSpecObject* input) {
  if (std::erase(inputs_, input) == 0) return;
  std::erase(input->addedBy_, this);
}

void QORSpecObject::Touch() {
  modified_ = QORSpecClock::Now();
  NoteChange();
}

void QORSpecObject::NoteChange() {
  if (container_ && number_ > 0) container_->NoteChange(number_);
}

void QORSpecObject::Unlink() {
  const bool closing = container_ && container_->Document() && !container_->Document()->IsOpen();
  for (const QORSpecAttribute_var& attribute : attributes_) attribute->DropLinks();
  std::vector<QORSpecAttribute*> pointing;
  for (const auto& [attribute, count] : pointedBy_) pointing.push_back(attribute);
  for (QORSpecAttribute* attribute : pointing) attribute->DropTargetsTo(this, nullptr, closing);
  for (const QORSpecAttribute_var& own : attributes_) {
    pointing.clear();
    for (const auto& [attribute, count] : own->PointedBy()) pointing.push_back(attribute);
    for (QORSpecAttribute* attribute : pointing) attribute->DropTargetsTo(nullptr, own.Get(), closing);
  }
  for (QORSpecObject* input : std::vector<QORSpecObject*>(inputs_)) RemoveInput(input);
  for (QORSpecObject* dependent : std::vector<QORSpecObject*>(addedBy_)) {
    // An input added across documents waits for its document to open again, as a link does.
    QORDocument* mine = container_ ? container_->Document() : nullptr;
    QORDocument* theirs = dependent->container_ ? dependent->container_->Document() : nullptr;
    if (closing && mine && theirs && theirs != mine) {
      QORSpecPlace place;
      place.docId = mine->GetDocId();
      place.container = container_->GetContainerName().Str();
      place.number = number_;
      QORSpecTarget pending;
      pending.place = std::make_shared<const QORSpecPlace>(std::move(place));
      dependent->pendingInputs_.push_back(pending);
    }
    dependent->RemoveInput(this);
  }
}

void QORSpecObject::Notify(const char* event) {
  if (QORCallbackManager* manager = GetDefaultCallbackManager(this)) manager->DispatchCallbacks(event, this);
}

// Extensions.

namespace {
constexpr const char* kExtensions = "_Extensions";
constexpr const char* kExtended = "_Extended";
}  // namespace

HRESULT QORSpecObject::AddExtension(const QORISpecObject_var& extension) {
  QORSpecObject* added = QORSpecInternal::FeatureOfObject(extension.Get());
  if (!added || added == this) return E_INVALIDARG;
  QORSpecAttribute* list = FindAttribute(kExtensions);
  if (!list) list = AddAttributeData(kExtensions, QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
  if (list->Locate(added)) return S_FALSE;
  QORSpecAttribute* back = added->FindAttribute(kExtended);
  if (!back) back = added->AddAttributeData(kExtended, QORAttr::Specobject, 0, QORAttr::Neutral);
  if (const auto* former = ValueAs<QORSpecTarget>(back, 0); former && former->feature)
    former->feature->RemoveExtension(extension);
  QORSpecTarget forward;
  forward.feature = added;
  QORSpecTarget backward;
  backward.feature = this;
  const HRESULT status = list->Assign(0, std::move(forward));
  return FAILED(status) ? status : back->Assign(0, std::move(backward));
}

HRESULT QORSpecObject::RemoveExtension(const QORISpecObject_var& extension) {
  QORSpecObject* removed = QORSpecInternal::FeatureOfObject(extension.Get());
  QORSpecAttribute* list = FindAttribute(kExtensions);
  const int position = list ? list->Locate(removed) : 0;
  if (!position) return S_FALSE;
  list->Clear(position);
  if (QORSpecAttribute* back = removed->FindAttribute(kExtended)) back->Clear(0);
  return S_OK;
}

HRESULT QORSpecObject::ListExtensions(const QORIID& iid, std::unique_ptr<QORListValQORBaseUnknown_var>& extensions) {
  extensions = std::make_unique<QORListValQORBaseUnknown_var>();
  if (QORSpecAttribute* list = FindAttribute(kExtensions))
    for (const QORSpecValue& item : list->Items())
      if (const auto* target = std::get_if<QORSpecTarget>(&item);
          target && target->feature && QORSpecInternal::Answers(target->feature, iid))
        extensions->Append(QORBaseUnknown_var(target->feature));
  return S_OK;
}

QORISpecObject_var QORSpecObject::GetExtendedObject() {
  const auto* target = ValueAs<QORSpecTarget>(FindAttribute(kExtended), 0);
  return target && target->feature ? As<QORISpecObject>(target->feature) : QORISpecObject_var();
}

int QORSpecObject::ExtendsAFeature(QORBaseUnknown* object, const QORIID&) {
  auto* feature = QORSpecInternal::FeatureOfObject(object);
  return feature && ValueAs<QORSpecTarget>(feature->FindAttribute(kExtended), 0) ? 1 : 0;
}
