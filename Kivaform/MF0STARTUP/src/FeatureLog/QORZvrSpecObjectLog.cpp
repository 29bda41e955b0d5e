// The log node over one feature and the attribute-access logs under it: adding, finding and removing
// child logs by key, and reading and writing each attribute's value.

#include "Kivaform/MF0STARTUP/QORZvrSpecObjectLog.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"

QOR_REGISTER(QORZvrSpecObjectLog).Base("QORZvrGenericFeatureLogAdapter").Answers<QORIZviLog>();
QOR_REGISTER(QORZvrAttrAccessLog).Base("QORZvrGenericFeatureLogAdapter").Answers<QORIZviLog>();

// The feature.

HRESULT QORZvrSpecObjectLog::GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::GetChildLog"};
  if (index != 1) return trail.Fail(1000);
  const auto found = children_.find(key.Str());
  child = found == children_.end() ? QORIZviLog_var() : found->second;
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::GetChildrenKeys(QORList<QORString>& keys) {
  keys.RemoveAll();
  if (!access_) return S_OK;
  for (const auto& key : access_->ListAttrKeys()) keys.Append(key->GetName());
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::CreateChildLog"};
  child = nullptr;
  if (index != 1) return trail.Fail(1000);
  QORIZviLog_var existing;
  if (FAILED(GetChildLog(key, index, existing)) || existing) return trail.Fail(2000);
  QORIZviLog_var made;
  if (FAILED(_CreateLog(key, made)) || !made) return trail.Fail(3000);
  if (FAILED(_AddChild(key, made))) return trail.Fail(4000);
  child = made;
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::_AddChild(const QORString& key, const QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::_AddChild"};
  if (FAILED(_AddLog(key, child))) return trail.Fail(1000);
  children_.emplace(key.Str(), child);
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::RemoveChildLog(const QORString& key, unsigned int index) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::RemoveChildLog"};
  if (index != 1) return trail.Fail(1000);
  QORIZviLog_var child;
  if (FAILED(GetChildLog(key, index, child)) || !child) return trail.Fail(2000);
  if (FAILED(_RemoveChild(key, child))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::_RemoveChild(const QORString& key, const QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::_RemoveChild"};
  if (!access_) return trail.Fail(1000);
  if (!child) return trail.Fail(2000);
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(3000);
  std::unique_ptr<QORZviLogValue> undefined;
  if (FAILED(factory->CreateLogUndefined(undefined)) || !undefined) return trail.Fail(4000);
  if (FAILED(child->WriteLogValue(*undefined))) return trail.Fail(5000);
  if (FAILED(_RemoveLog(key, child))) return trail.Fail(6000);
  if (children_.erase(key.Str()) == 0) return trail.Fail(7000);
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::_AddLog(const QORString&, const QORIZviLog_var&) { return S_OK; }
HRESULT QORZvrSpecObjectLog::_RemoveLog(const QORString&, const QORIZviLog_var&) { return S_OK; }

HRESULT QORZvrSpecObjectLog::SetSpecObject(const QORISpecObject_var& feature) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::SetSpecObject"};
  feature_ = feature;
  access_ = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  if (!access_) return trail.Fail(1000);
  QORList<QORString> keys;
  if (FAILED(GetChildrenKeys(keys))) return trail.Fail(2000);
  children_.clear();
  for (int position = 1; position <= keys.Size(); ++position) {
    QORIZviLog_var child;
    if (FAILED(_CreateLog(keys[position], child)) || !child) return trail.Fail(3000 + position);
    children_.emplace(keys[position].Str(), child);
  }
  return S_OK;
}

std::uint32_t QORZvrSpecObjectLog::HashKey(const std::string& key) {
  constexpr std::size_t kSampledFrom = 400;
  constexpr std::size_t kSamples = 64;
  const std::size_t step = key.size() < kSampledFrom ? 1 : key.size() / kSamples;
  std::uint32_t hash = 0;
  for (std::size_t position = 0; position < key.size(); position += step)
    hash = 37 * hash + static_cast<std::uint32_t>(static_cast<signed char>(key[position]));
  return hash & 0x7fffffffu;
}

HRESULT QORZvrSpecObjectLog::GetSpecObject(QORISpecObject_var& feature) {
  feature = feature_;
  return S_OK;
}

HRESULT QORZvrSpecObjectLog::_CreateLog(const QORString& key, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrSpecObjectLog::_CreateLog"};
  child = nullptr;
  if (!feature_) return trail.Fail(100);
  child = QORIZviLog_var(QORMake<QORZvrAttrAccessLog>(Root(), this, key, feature_));
  if (!child) return trail.Fail(200);
  return S_OK;
}

// One attribute.

namespace {

namespace Keys = QORZviLogProtocolKeys;

/// The attribute kind that holds a value of the type; Unknown for a type no attribute holds.
QORAttr::Kind AttributeKindOfType(const QORString& type) {
  if (type == Keys::Spec::_Type) return QORAttr::Specobject;
  if (type == Keys::LitteralDouble::_Type) return QORAttr::Double;
  if (type == Keys::LitteralInteger::_Type) return QORAttr::Integer;
  if (type == Keys::LitteralBoolean::_Type) return QORAttr::Boolean;
  if (type == Keys::LitteralString::_Type) return QORAttr::String;
  return QORAttr::Unknown;
}

/// The attribute kinds a log value can stand for.
bool IsLoggedKind(int kind) {
  return kind == QORAttr::Specobject || kind == QORAttr::Double || kind == QORAttr::Integer ||
         kind == QORAttr::Boolean || kind == QORAttr::String;
}

}  // namespace

QORZvrAttrAccessLog::QORZvrAttrAccessLog(QORIZviLog* root, QORIZviLog* parent, const QORString& key,
                                         const QORISpecObject_var& feature)
    : QORZvrGenericFeatureLogAdapter(root, parent, key), name_(key), feature_(feature) {}

HRESULT QORZvrAttrAccessLog::_GetAttributeAccess(QORISpecAttrAccess_var& access, QORISpecAttrKey_var& key) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetAttributeAccess"};
  access = feature_ ? As<QORISpecAttrAccess>(feature_) : QORISpecAttrAccess_var();
  if (!access) return trail.Fail(100);
  key = access->GetAttrKey(name_.c_str());
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::ReadLogValue"};
  value = nullptr;
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key))) return trail.Fail(1000);
  if (!key) return S_OK;
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(2000);
  switch (access->GetType(key)) {
    case QORAttr::Specobject:
      if (FAILED(_GetSpecAttribute(access, key, *factory, value))) return trail.Fail(4000);
      return S_OK;
    case QORAttr::Double:
      if (FAILED(_GetDoubleAttribute(access, key, *factory, value))) return trail.Fail(5000);
      return S_OK;
    case QORAttr::Integer:
      if (FAILED(_GetIntegerAttribute(access, key, *factory, value))) return trail.Fail(6000);
      return S_OK;
    case QORAttr::Boolean:
      if (FAILED(_GetBooleanAttribute(access, key, *factory, value))) return trail.Fail(7000);
      return S_OK;
    case QORAttr::String:
      if (FAILED(_GetStringAttribute(access, key, *factory, value))) return trail.Fail(8000);
      return S_OK;
    default:
      return trail.Fail(9000);
  }
}

HRESULT QORZvrAttrAccessLog::_GetSpecAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                               QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetSpecAttribute"};
  if (!access || !key) return trail.Fail(1000);
  const QORISpecObject_var held = access->GetSpecObject(key);
  if (!held) return E_FAIL;
  if (FAILED(factory.CreateLogSpec(held, value)) || !value) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_GetStringAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                                 QORZvrLogValueFactory& factory,
                                                 std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetStringAttribute"};
  if (!access || !key) return trail.Fail(1000);
  if (FAILED(factory.CreateLogLitteral(access->GetString(key), value)) || !value) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::WriteLogValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::WriteLogValue"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key))) return trail.Fail(1000);
  if (key) {
    bool fits = false;
    if (FAILED(_IsWellTyped(value, fits))) return trail.Fail(1750);
    if (!fits && FAILED(_RecreateAttribute(value))) return trail.Fail(1800);
  } else if (FAILED(_CreateAttribute(value))) {
    return trail.Fail(1500);
  }
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(2000);
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(3000);
  if (type == Keys::Undefined::_Type) return FAILED(_UnsetAttribute()) ? trail.Fail(4000) : S_OK;
  if (type == Keys::Spec::_Type) return FAILED(_SetSpecAttribute(value)) ? trail.Fail(5000) : S_OK;
  if (type == Keys::LitteralDouble::_Type) return FAILED(_SetDoubleAttribute(value)) ? trail.Fail(6000) : S_OK;
  if (type == Keys::LitteralInteger::_Type) return FAILED(_SetIntegerAttribute(value)) ? trail.Fail(7000) : S_OK;
  if (type == Keys::LitteralBoolean::_Type) return FAILED(_SetBooleanAttribute(value)) ? trail.Fail(8000) : S_OK;
  if (type == Keys::LitteralString::_Type) return FAILED(_SetStringAttribute(value)) ? trail.Fail(9000) : S_OK;
  return trail.Fail(10000);
}

HRESULT QORZvrAttrAccessLog::_IsWellTyped(const QORZviLogValue& value, bool& fits) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_IsWellTyped"};
  fits = false;
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(1000);
  if (type == Keys::Undefined::_Type) {
    fits = true;
    return S_OK;
  }
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(3000);
  const int kind = access->GetType(key);
  if (!IsLoggedKind(kind)) return trail.Fail(4000);
  fits = kind == AttributeKindOfType(type);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_CreateAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_CreateAttribute"};
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(1000);
  const QORAttr::Kind kind = AttributeKindOfType(type);
  if (kind == QORAttr::Unknown) return trail.Fail(1500);
  if (!feature_) return trail.Fail(2000);
  if (!As<QORISpecAttrAccess>(feature_)) return trail.Fail(3000);
  if (FAILED(feature_->AddAttribute(name_.c_str(), kind, 1))) return trail.Fail(4000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_RecreateAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_RecreateAttribute"};
  if (!feature_) return trail.Fail(1000);
  if (!AttributeKeyOf(feature_, name_.c_str())) return trail.Fail(2000);
  // A value no attribute kind holds could never be created again: keep the attribute and its value.
  QORString type;
  if (FAILED(value.GetType(type)) || AttributeKindOfType(type) == QORAttr::Unknown) return trail.Fail(3000);
  feature_->RemoveAttribute(name_.c_str());
  if (FAILED(_CreateAttribute(value))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_UnsetAttribute() {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_UnsetAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key))) return trail.Fail(1000);
  if (!key) return trail.Fail(2000);
  if (FAILED(access->UnsetAttributeValue(key))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_SetSpecAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_SetSpecAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(1000);
  QORBaseUnknown_var object;
  const auto feature = SUCCEEDED(value.GetModelObject(Keys::Spec::_Spec, object)) && object ? As<QORISpecObject>(object)
                                                                                            : QORISpecObject_var();
  if (!feature || FAILED(access->SetSpecObject(key, feature.Get()))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_SetStringAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_SetStringAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(1000);
  QORString text;
  if (FAILED(value.GetString(Keys::Litteral::_Value, text))) return trail.Fail(2000);
  if (FAILED(access->SetString(key, QORUnicodeString(text)))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_GetDoubleAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                                 QORZvrLogValueFactory& factory,
                                                 std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetDoubleAttribute"};
  if (!access || !key) return trail.Fail(1000);
  if (FAILED(factory.CreateLogLitteral(access->GetDouble(key), value)) || !value) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_GetIntegerAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                                  QORZvrLogValueFactory& factory,
                                                  std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetIntegerAttribute"};
  if (!access || !key) return trail.Fail(1000);
  if (FAILED(factory.CreateLogLitteral(static_cast<int>(access->GetInteger(key)), value)) || !value)
    return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_GetBooleanAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                                  QORZvrLogValueFactory& factory,
                                                  std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_GetBooleanAttribute"};
  if (!access || !key) return trail.Fail(1000);
  if (FAILED(factory.CreateLogLitteral(access->GetBoolean(key) != 0, value)) || !value) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_SetDoubleAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_SetDoubleAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(1000);
  double number = 0;
  if (FAILED(value.GetDouble(Keys::Litteral::_Value, number))) return trail.Fail(2000);
  if (FAILED(access->SetDouble(key, number))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_SetIntegerAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_SetIntegerAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(1000);
  int number = 0;
  if (FAILED(value.GetInteger(Keys::Litteral::_Value, number))) return trail.Fail(2000);
  if (FAILED(access->SetInteger(key, number))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrAttrAccessLog::_SetBooleanAttribute(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrAttrAccessLog::_SetBooleanAttribute"};
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  if (FAILED(_GetAttributeAccess(access, key)) || !key) return trail.Fail(1000);
  bool flag = false;
  if (FAILED(value.GetBoolean(Keys::Litteral::_Value, flag))) return trail.Fail(2000);
  if (FAILED(access->SetBoolean(key, flag ? 1 : 0))) return trail.Fail(3000);
  return S_OK;
}
