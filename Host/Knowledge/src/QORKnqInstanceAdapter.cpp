// The platform's knowledge instance of a feature, its listeners, and its knowledge type.

#include "Host/Knowledge/QORKnqInstanceAdapter.h"

#include "Host/Knowledge/QORIAttributeAccess.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORKnqPublishedParms.h"
#include "Host/Runtime/QORICreateInstance.h"

// Presents a feature as a knowledge instance with a type, supported types and named values, and
// passes its events on to listeners. GetValue and SetValue first try the attribute of that name in
// the type, through its access object, and then the published parameter of that name. Supported
// types are the instance's own type followed by those that users added through the basic adapter.
// The Advise methods all end in Tell, which calls the listeners in turn.
QOR_REGISTER(QORKnqFeature).Base("QORKnqBasicAdapter");
QOR_REGISTER(QORKnqInstanceAdapter).Base("QORKnqFeature");

void QORKnqInstanceListeners::Add(const QORIInstanceListener_var& listener) {
  // A listener is kept once however often it is added, so it hears each event once and a single
  // Remove ends its subscription.
  if (listener && !listeners_.Locate(listener)) listeners_.Append(listener);
}

void QORKnqInstanceListeners::Remove(const QORIInstanceListener_var& listener) { listeners_.RemoveValue(listener); }

void QORKnqInstanceListeners::Tell(QORKnqInstanceEvent event, QORBaseUnknown* instance, const QORUnicodeString& name,
                                   const QORIValue_var& value) const {
  // A copy: a listener told of a removal usually leaves.
  const QORList<QORIInstanceListener_var> listeners = listeners_;
  // Holds a reference through the whole loop, so the instance stays alive even if a listener
  // releases it.
  const QORBaseUnknown_var told(instance);
  for (const QORIInstanceListener_var& listener : listeners) listener->OnInstanceEvent(event, told, name, value);
}

// Drops null and repeated types and keeps the order of first arrival.
void QORKnq_AppendType(QORListValQORIType_var& types, const QORIType_var& type) {
  if (type && !types.Locate(type)) types.Append(type);
}

// Asks the identity for its instance interface, while QORKnqInstanceAdapter below calls its own
// Type directly.
QORIKnqType_var QORKnqFeature::GetType() {
  const auto instance = As<QORIInstance>(Identity());
  const QORIType_var type = instance ? instance->Type() : QORIType_var();
  return type ? As<QORIKnqType>(type) : QORIKnqType_var();
}

QORIKnqType_var QORKnqInstanceAdapter::GetType() {
  const QORIType_var type = Type();
  return type ? As<QORIKnqType>(type) : QORIKnqType_var();
}

HRESULT QORKnqInstanceAdapter::ListSupportedTypes(QORListValQORIType_var& types) {
  QORKnq_AppendType(types, Type());
  // Then the types that users made the object support, as far as the dictionary still holds them.
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  // A name the dictionary no longer finds is skipped without an error, and it stays in the
  // feature's attribute.
  for (const QORUnicodeString& name : QORKnq_AddedTypeSupport(Identity())) {
    QORIType_var added;
    if (dictionary && SUCCEEDED(dictionary->FindType(name, added))) QORKnq_AppendType(types, added);
  }
  return S_OK;
}

int QORKnqInstanceAdapter::IsSupporting(const QORIType_var& type) {
  QORListValQORIType_var supported;
  ListSupportedTypes(supported);
  // The test runs from the supported type to the one asked for, so the object also supports
  // whatever its types are a kind of.
  for (const QORIType_var& candidate : supported)
    if (candidate->IsaKindOf(type)) return 1;
  return 0;
}

// Makes an access object at each call from the late type that the attribute names. The result is
// empty without a type, without such an attribute or when creation fails, and the callers then
// turn to the published parameters.
QORIAttributeAccess_var QORKnqInstanceAdapter::AccessOf(const std::string& name) {
  const QORIType_var type = Type();
  const QORAttributeInfos* attribute = type ? type->FindAttribute(name) : nullptr;
  if (!attribute) return {};
  QORBaseUnknown_var access;
  if (FAILED(QORCreateFromLateType(attribute->accessLateType.c_str(), access))) return {};
  return As<QORIAttributeAccess>(access);
}

QORIKnqParm_var QORKnqInstanceAdapter::PublishedParameter(const QORUnicodeString& name) {
  for (const QORBaseUnknown_var& published : QORKnqPublishedParms::List(Identity()))
    if (const auto parameter = As<QORIKnqParm>(published); parameter && parameter->GetName() == name) return parameter;
  return {};
}

QORIValue_var QORKnqInstanceAdapter::GetValue(const QORUnicodeString& name) {
  if (const auto access = AccessOf(name.ConvertToChar())) return access->GetValue(this, name);
  const auto parameter = PublishedParameter(name);
  // The value handed out is the parameter itself seen as a QORIValue, not a snapshot, so later
  // changes to the parameter show through it.
  return parameter ? As<QORIValue>(parameter) : QORIValue_var();
}

HRESULT QORKnqInstanceAdapter::SetValue(const QORUnicodeString& name, const QORIValue_var& value) {
  if (!value) return E_INVALIDARG;
  if (const auto access = AccessOf(name.ConvertToChar())) return access->SetValue(this, name, value);
  const auto parameter = PublishedParameter(name);
  // A published parameter takes its value from another parameter, so a value that does not answer
  // QORIKnqParm is refused with E_FAIL.
  const auto given = As<QORIKnqParm>(value);
  if (!parameter || !given) return E_FAIL;
  const HRESULT result = parameter->Valuate(given->Value());
  // Listeners hear of the change only after the parameter has accepted the value. On the path
  // through an access object this method sends no event.
  if (SUCCEEDED(result)) AdviseAttributeChanged(name, value);
  return result;
}

void QORKnqInstanceAdapter::AdviseRemoved() { listeners_.Tell(QORKnqInstanceEvent::Removed, this, {}, {}); }

void QORKnqInstanceAdapter::AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::AttributeChanged, this, name, value);
}

void QORKnqInstanceAdapter::AdviseDynamicAttributeAdded(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::DynamicAttributeAdded, this, name, value);
}

void QORKnqInstanceAdapter::AdviseDynamicAttributeRemoved(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::DynamicAttributeRemoved, this, name, value);
}
