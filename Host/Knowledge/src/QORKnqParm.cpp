// Knowledge parameters.

#include "Host/Knowledge/QORKnqParm.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>

#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Visualization/QORDelete.h"

// Holds a typed, named value whose place is decided by a replaceable storage object. Valuate
// converts a value to the parameter's type and passes it to Store, which writes it to the storage
// and then notifies the dispatcher's subscribers. Reading goes back to the storage, so the value
// can live in the parameter or in the lists of a feature without callers noticing. Instance events
// travel separately, through the listeners, and AdviseRemoved informs both groups.
QOR_REGISTER(QORKnqParm)
    .Answers<QORIKnqNaming, QORIKnqParm, QORIParmAsStored, QORIParmEvents, QORIInstance, QORIValue, QORISpecVisible>();
QOR_REGISTER(QORParmValueChanged).Base("QORModelEntityNotification");

QORNotification_var QORParmValueChanged::Clone() const { return QORMake<QORParmValueChanged>(*this); }

QORKnqParm::QORKnqParm(const QORKnqType* type, const QORUnicodeString& name)
    : QORKnqParm(type, name, std::make_unique<QORKnqOwnStorage>()) {}

// A null type becomes Real and a null storage becomes the parameter's own, so the other methods
// use both without checking them.
QORKnqParm::QORKnqParm(const QORKnqType* type, const QORUnicodeString& name, std::unique_ptr<QORKnqParmStorage> storage)
    : type_(type ? type : QORParmDictionary::Real()), name_(name), storage_(std::move(storage)) {
  if (!storage_) storage_ = std::make_unique<QORKnqOwnStorage>();
}

// Gives the value in the kind of the parameter's type, or an unset value when it does not fit.
// Numbers only widen: Integer 3 becomes 3.0 in a Real parameter, but Real 3.0 is refused by an
// Integer one.
QORKnqValue QORKnqParm::Converted(const QORKnqValue& value) const {
  const QORKnqKind kind = value.Kind();
  switch (type_->kind) {
    case QORKnqKind::Boolean:
      return kind == QORKnqKind::Boolean ? value : QORKnqValue();
    case QORKnqKind::Integer:
      return kind == QORKnqKind::Integer ? value : QORKnqValue();
    case QORKnqKind::Real:
      if (kind == QORKnqKind::Integer) return QORKnqValue::Real(static_cast<double>(value.AsInteger()));
      return kind == QORKnqKind::Real || kind == QORKnqKind::Dimension ? QORKnqValue::Real(value.AsReal())
                                                                       : QORKnqValue();
    case QORKnqKind::Dimension:
      // A plain number is taken over as the magnitude with its figure unchanged; no unit
      // conversion happens.
      if (kind == QORKnqKind::Integer) return QORKnqValue::Dimension(static_cast<double>(value.AsInteger()));
      return kind == QORKnqKind::Real || kind == QORKnqKind::Dimension ? QORKnqValue::Dimension(value.AsReal())
                                                                       : QORKnqValue();
    case QORKnqKind::String:
      return kind == QORKnqKind::String ? value : QORKnqValue();
    case QORKnqKind::Object:
      return kind == QORKnqKind::Object ? value : QORKnqValue();
    case QORKnqKind::None:
      break;
  }
  return {};
}

HRESULT QORKnqParm::Store(const QORKnqValue& value) {
  if (FAILED(storage_->Write(value))) return E_FAIL;
  // Subscribers read the stored value: notify only once it is there, and keep the parameter alive should a
  // subscriber release it.
  QORKnqParm_var self(this);
  // GetDispatcher creates the dispatcher on first demand, so a null one means that nobody has
  // subscribed through it.
  if (dispatcher_) {
    QORParmValueChanged changed(this, value);
    dispatcher_->Dispatch(changed);
  }
  return S_OK;
}

HRESULT QORKnqParm::Valuate(const QORKnqValue& value) {
  const QORKnqValue converted = Converted(value);
  // An unset result stands for a refused conversion. An unset input ends here too, so clearing a
  // parameter has to go through Unset.
  if (!converted.IsSet()) return E_INVALIDARG;
  return Store(converted);
}

// Calls Store directly because Valuate refuses unset values. A parameter that is already unset
// sends no notification.
HRESULT QORKnqParm::Unset() {
  if (!IsSet()) return S_OK;
  return Store(QORKnqValue());
}

// Reads the text by the kind of the parameter's type, and the whole text has to fit. Anything else
// gives E_INVALIDARG and leaves the old value.
HRESULT QORKnqParm::ValuateFromString(const QORUnicodeString& text) {
  const std::wstring& input = text.Str();
  switch (type_->kind) {
    case QORKnqKind::String:
      return ValuateString(text);
    case QORKnqKind::Boolean:
      if (input == L"true" || input == L"1") return ValuateBoolean(true);
      if (input == L"false" || input == L"0") return ValuateBoolean(false);
      return E_INVALIDARG;
    case QORKnqKind::Integer: {
      wchar_t* end = nullptr;
      // The parser reports overflow through errno but does not clear it on success, so an earlier
      // error would otherwise be taken for one of this call.
      errno = 0;
      const std::int64_t parsed = std::wcstoll(input.c_str(), &end, 10);
      // An empty text needs its own test, since its end pointer already stands on the terminator.
      // "12a" stops at the a and "9223372036854775808" sets errno; both are refused.
      if (input.empty() || errno || *end != L'\0') return E_INVALIDARG;
      return ValuateInteger(parsed);
    }
    case QORKnqKind::Real:
    case QORKnqKind::Dimension: {
      wchar_t* end = nullptr;
      errno = 0;
      const double parsed = std::wcstod(input.c_str(), &end);
      // A dimension may carry its unit after the number, as "2.5m3".
      const bool unitOnly = type_->IsMagnitude() && end && std::wstring(end) == QORFromUtf8(type_->unit);
      // For the unit m3, "2.5m3" leaves exactly "m3" and passes, while "2.5 m3" leaves a space as
      // well and fails. "m3" alone fails because no number was read.
      if (input.empty() || errno || end == input.c_str() || (*end != L'\0' && !unitOnly)) return E_INVALIDARG;
      return ValuateReal(parsed);
    }
    // An object has no text to be read from.
    case QORKnqKind::Object:
    case QORKnqKind::None:
      break;
  }
  return E_INVALIDARG;
}

QORUnicodeString QORKnqParm::Show() {
  const QORKnqValue value = Value();
  switch (value.Kind()) {
    case QORKnqKind::Boolean:
      return value.AsBoolean() ? L"true" : L"false";
    case QORKnqKind::Integer:
      return QORUnicodeString::BuildFromNum(value.AsInteger());
    case QORKnqKind::Real:
      return QORUnicodeString::BuildFromNum(value.AsReal());
    case QORKnqKind::Dimension:
      // The unit follows the number without a space, the form that ValuateFromString reads.
      return QORUnicodeString::BuildFromNum(value.AsReal()) + QORUnicodeString(type_->unit);
    case QORKnqKind::String:
      return value.AsString();
    case QORKnqKind::Object:
    case QORKnqKind::None:
      break;
  }
  return {};
}

// A valuator that is not a relation is not reported; the answer is then empty.
QORBaseUnknown_var QORKnqParm::GetRelation() {
  QORBaseUnknown_var valuator = valuator_.Get();
  return As<QORIKnqRelation>(valuator) ? valuator : QORBaseUnknown_var();
}

// Copies the value and the hidden state before the old storage is dropped. Published storage finds
// its item by name, so that item must exist during the copy: Publish appends it before this call
// and Withdraw removes it after. Subscribers are not notified, as Store is not involved.
void QORKnqParm::MoveStorage(std::unique_ptr<QORKnqParmStorage> storage) {
  if (!storage) return;
  storage->Write(storage_->Read());
  storage->WriteHidden(storage_->ReadHidden());
  storage_ = std::move(storage);
}

HRESULT QORKnqParm::GetVisibleStatus(QORBaseUnknown*, int& status) {
  status = storage_->ReadHidden();
  return S_OK;
}

// A visible parameter stands for itself. A hidden one passes the question to its owner, which may
// pass it on in turn, and fails when no owner can answer.
HRESULT QORKnqParm::GetVisibleRepresentative(QORBaseUnknown* context, QORBaseUnknown_var& shown) {
  if (!storage_->ReadHidden()) {
    shown = QORBaseUnknown_var(Identity());
    return S_OK;
  }
  shown = nullptr;
  const auto owner = As<QORISpecVisible>(owner_.Get());
  return owner ? owner->GetVisibleRepresentative(context, shown) : E_FAIL;
}

void QORKnqParm::AdviseRemoved() {
  if (removed_) return;
  // Set before anyone is told, so a subscriber that calls back in finds the work done and removal
  // is announced once.
  removed_ = 1;
  valuator_.Clear();
  // Keeps the parameter alive until the listeners have been told, even if a subscriber to the
  // dispatcher releases it.
  QORKnqParm_var self(this);
  if (dispatcher_) {
    QORDelete removed(this);
    dispatcher_->Dispatch(removed);
  }
  listeners_.Tell(QORKnqInstanceEvent::Removed, this, {}, {});
}

// Looks the type up by name in the dictionary at each call; the result is empty when there is no
// dictionary or the name is not found.
QORIType_var QORKnqParm::Type() {
  QORIType_var type;
  if (const auto dictionary = QORGlobalFunctions::GetTypeDictionary())
    dictionary->FindType(QORUnicodeString(type_->name), type);
  return type;
}

HRESULT QORKnqParm::ListSupportedTypes(QORListValQORIType_var& types) {
  QORKnq_AppendType(types, Type());
  return S_OK;
}

int QORKnqParm::IsSupporting(const QORIType_var& type) {
  const QORIType_var own = Type();
  return own && own->IsaKindOf(type);
}

void QORKnqParm::AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::AttributeChanged, this, name, value);
}
void QORKnqParm::AdviseDynamicAttributeAdded(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::DynamicAttributeAdded, this, name, value);
}
void QORKnqParm::AdviseDynamicAttributeRemoved(const QORUnicodeString& name, const QORIValue_var& value) {
  listeners_.Tell(QORKnqInstanceEvent::DynamicAttributeRemoved, this, name, value);
}

HRESULT QORKnqParm::AsBoolean(bool& value) {
  const QORKnqValue held = Value();
  if (held.Kind() != QORKnqKind::Boolean) return E_FAIL;
  value = held.AsBoolean();
  return S_OK;
}

// Unlike AsReal, accepts no other kind: a Real holding 3.0 gives E_FAIL and the output stays as it
// was.
HRESULT QORKnqParm::AsInteger(std::int64_t& value) {
  const QORKnqValue held = Value();
  if (held.Kind() != QORKnqKind::Integer) return E_FAIL;
  value = held.AsInteger();
  return S_OK;
}

// Accepts the three numeric kinds, so an Integer 3 is read as 3.0 and a Dimension as its bare
// number.
HRESULT QORKnqParm::AsReal(double& value) {
  const QORKnqValue held = Value();
  if (held.Kind() == QORKnqKind::Integer) {
    value = static_cast<double>(held.AsInteger());
    return S_OK;
  }
  if (held.Kind() != QORKnqKind::Real && held.Kind() != QORKnqKind::Dimension) return E_FAIL;
  value = held.AsReal();
  return S_OK;
}

HRESULT QORKnqParm::AsString(QORUnicodeString& value) {
  const QORKnqValue held = Value();
  if (held.Kind() != QORKnqKind::String) return E_FAIL;
  value = held.AsString();
  return S_OK;
}

QORNotificationDispatcher_var QORKnqParm::GetDispatcher() {
  if (!dispatcher_) dispatcher_ = QORMake<QORNotificationDispatcher>();
  return dispatcher_;
}

QORBaseUnknown_var QORKnq_GetFather(QORBaseUnknown* object) {
  const auto naming = As<QORIKnqNaming>(object);
  return naming ? naming->GetOwner() : QORBaseUnknown_var();
}

// An object that is not a parameter answers 0, the same as a parameter without the mark.
int QORKnq_IsNewLitt(QORBaseUnknown* object) {
  const auto parameter = As<QORIKnqParm>(object);
  return parameter ? parameter->IsNewLiteral() : 0;
}
