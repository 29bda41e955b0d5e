// Parameters of feature attributes.

#include "Host/Knowledge/QORKnqAttributeParm.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORKnqParm.h"

namespace {

/// The value of one attribute of one feature. The feature is held weakly, since the feature's attribute
/// keeps the parameter that owns this storage; a feature that is gone reads as unset and refuses writes.
class QORKnqAttributeStorage : public QORKnqParmStorage {
 public:
  QORKnqAttributeStorage(QORBaseUnknown* feature, QORString name, int kind)
      : feature_(feature), name_(std::move(name)), kind_(kind) {}

  // The value is fetched from the feature at each call and never cached, so a change made directly
  // on the attribute shows at the next read.
  QORKnqValue Read() const override {
    QORISpecAttrAccess_var access;
    QORISpecAttrKey_var key;
    // The test for a value comes before the getters so that an attribute without one gives an
    // unset value, distinct from a stored 0, false or empty text.
    if (!Resolve(access, key) || !access->TestAttributeValue(key)) return {};
    switch (kind_) {
      case QORAttr::Boolean:
        return QORKnqValue::Boolean(access->GetBoolean(key) != 0);
      case QORAttr::Integer:
        return QORKnqValue::Integer(access->GetInteger(key));
      case QORAttr::Double:
        return QORKnqValue::Real(access->GetDouble(key));
      case QORAttr::String:
        return QORKnqValue::String(access->GetString(key));
      default:
        return {};
    }
  }

  HRESULT Write(const QORKnqValue& value) override {
    QORISpecAttrAccess_var access;
    QORISpecAttrKey_var key;
    if (!Resolve(access, key)) return E_FAIL;
    // This has to come before the switch: an unset value still answers AsInteger() with 0, which
    // would otherwise be stored as a real 0.
    if (!value.IsSet()) return access->UnsetAttributeValue(key);
    // The attribute's kind picks the setter, not value.Kind(), and nothing is converted here, so
    // the caller must pass a value of the matching kind.
    switch (kind_) {
      case QORAttr::Boolean:
        return access->SetBoolean(key, value.AsBoolean() ? 1 : 0);
      case QORAttr::Integer:
        return access->SetInteger(key, value.AsInteger());
      case QORAttr::Double:
        return access->SetDouble(key, value.AsReal());
      case QORAttr::String:
        return access->SetString(key, value.AsString());
      default:
        return E_FAIL;
    }
  }

 private:
  // Finds the attribute afresh by name for each access, so no key is held between calls. Use the
  // two outputs only when it returns true: access may already be filled when the key is missing or
  // of another kind.
  bool Resolve(QORISpecAttrAccess_var& access, QORISpecAttrKey_var& key) const {
    access = As<QORISpecAttrAccess>(feature_.Get());
    if (!access) return false;
    key = access->GetAttrKey(name_.c_str());
    // An attribute removed and added again with another kind is no longer this parameter's.
    return key && key->GetType() == kind_;
  }
  QORBaseUnknown_WR feature_;
  // Fixed for the storage's life: Rename is not overridden, so a renamed parameter goes on using
  // the same attribute.
  QORString name_;
  int kind_;
};

// Null means that attributes of this kind get no parameter. Keep the cases in step with the
// switches in Read and Write: a kind added only here would read as unset and refuse writes with
// E_FAIL.
const QORKnqType* TypeOfKind(int kind) {
  switch (kind) {
    case QORAttr::Boolean:
      return QORParmDictionary::Boolean();
    case QORAttr::Integer:
      return QORParmDictionary::Integer();
    case QORAttr::Double:
      return QORParmDictionary::Real();
    case QORAttr::String:
      return QORParmDictionary::String();
    default:
      return nullptr;
  }
}

// The key under which an attribute keeps the parameter that stands for its value.
const int kParameterAttachment = 0;

}  // namespace

QORIKnqParm_var QORKnq_GetParm(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, int create) {
  if (!access || !key) return {};
  const int kind = access->GetType(key);
  const QORISpecAttribute_var attribute = access->GetAttribute(key);
  if (!attribute) return {};
  if (QORAttr::IsLinkKind(kind)) {
    // The attribute holds the parameter itself: a link at index 0, a component at 1.
    for (int index : {0, 1})
      if (attribute->IsValuated(index))
        if (auto parameter = As<QORIKnqParm>(attribute->GetObject(index))) return parameter;
    return {};
  }
  const QORKnqType* type = TypeOfKind(kind);
  if (!type) return {};
  // One attribute has one parameter object: a second request returns the one attached by the
  // first, whatever create says.
  if (auto* kept = attribute->GetAttachment(&kParameterAttachment)) return As<QORIKnqParm>(kept);
  if (!create) return {};
  QORBaseUnknown* feature = access->Identity();
  const QORString name = key->GetName();
  QORKnqParm_var parameter =
      QORMake<QORKnqParm>(type, QORUnicodeString(name), std::make_unique<QORKnqAttributeStorage>(feature, name, kind));
  parameter->SetOwner(feature);
  // The attachment is what later calls find. Without it each call with create set would make
  // another parameter for the same attribute.
  attribute->SetAttachment(&kParameterAttachment, parameter.Get());
  return As<QORIKnqParm>(parameter);
}

QORIKnqParm_var QORKnq_GetParm(const QORISpecAttrAccess_var& access, const char* name, int create) {
  if (!access || !name) return {};
  return QORKnq_GetParm(access, access->GetAttrKey(name), create);
}

// Visits the parameters that already stand for plain attribute values. Passing 0 for create means
// that the walk itself makes none, so an attribute nobody has asked for is passed over. Link
// attributes are skipped, since their parameter is an object they refer to. The first failing
// answer ends the walk and is returned; a mode other than 0 visits nothing and succeeds.
HRESULT QORKnq_VisitNewLitt(QORBaseUnknown* feature, const QORIVisitor_var& visitor, int mode, int) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access || !visitor || mode != 0) return S_OK;
  for (const QORISpecAttrKey_var& key : access->ListAttrKeys())
    if (const auto parameter = QORKnq_GetParm(access, key, 0); parameter && !QORAttr::IsLinkKind(access->GetType(key)))
      if (const HRESULT answer = visitor->Visit(QORBaseUnknown_var(parameter)); FAILED(answer)) return answer;
  return S_OK;
}
