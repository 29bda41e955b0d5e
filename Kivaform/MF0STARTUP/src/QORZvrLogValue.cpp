/*
 * Carries one logged value as a type name plus keyed content, and builds such values from
 * literals, features and geometry factories. The factory picks the key and the type name together,
 * and a reader must ask for the content under that same key with a getter that fits the stored
 * kind. The keyed getters refuse non-scalar values with 10 and write their output only on success.
 */
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

#include <type_traits>

#include "Host/Runtime/QORBreadcrumb.h"

namespace Keys = QORZviLogProtocolKeys;

QORZvrLogValue::QORZvrLogValue(Content content, QORString type, bool array)
    : content_(std::move(content)), type_(std::move(type)), array_(array) {}

// The type is copied out before the test, so on E_FAIL the caller's string has been overwritten
// with the empty one.
HRESULT QORZvrLogValue::GetType(QORString& type) const {
  type = type_;
  return type_.IsEmpty() ? E_FAIL : S_OK;
}

// Numbers convert freely between the arithmetic kinds: a stored double 2.9 read as an integer
// gives 2, and a stored integer 5 read as a boolean gives true. A missing key and a non-numeric
// content both fail with 100.
template <class Number>
HRESULT QORZvrLogValue::GetNumber(const char* getter, const QORString& key, Number& value) const {
  // The getter's name comes from the caller, so the breadcrumb shows the public method and not
  // this shared template.
  const QORTrail trail{getter};
  if (!IsScalar()) return trail.Fail(10);
  const auto entry = content_.find(key.Str());
  if (entry == content_.end()) return trail.Fail(100);
  return std::visit(
      [&](const auto& stored) -> HRESULT {
        using Stored = std::decay_t<decltype(stored)>;
        // Decided at compile time for each stored kind, so the cast is never instantiated for
        // strings or objects.
        if constexpr (std::is_arithmetic_v<Stored>) {
          value = static_cast<Number>(stored);
          return S_OK;
        } else {
          return trail.Fail(100);
        }
      },
      entry->second);
}

HRESULT QORZvrLogValue::GetBoolean(const QORString& key, bool& value) const {
  return GetNumber("QORZvrLogValue::GetBoolean", key, value);
}

HRESULT QORZvrLogValue::GetInteger(const QORString& key, int& value) const {
  return GetNumber("QORZvrLogValue::GetInteger", key, value);
}

HRESULT QORZvrLogValue::GetDouble(const QORString& key, double& value) const {
  return GetNumber("QORZvrLogValue::GetDouble", key, value);
}

// Accepts stored text only; a number under the key fails with 100 and is not formatted.
HRESULT QORZvrLogValue::GetString(const QORString& key, QORString& text) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetString"};
  if (!IsScalar()) return trail.Fail(10);
  const auto entry = content_.find(key.Str());
  if (entry == content_.end()) return trail.Fail(100);
  const auto* stored = std::get_if<QORString>(&entry->second);
  if (!stored) return trail.Fail(100);
  text = *stored;
  return S_OK;
}

// Separates its failures: 100 for a missing key, 200 for content that is no object, 300 for a null
// object.
HRESULT QORZvrLogValue::GetModelObject(const QORString& key, QORBaseUnknown_var& object) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetModelObject"};
  if (!IsScalar()) return trail.Fail(10);
  const auto entry = content_.find(key.Str());
  if (entry == content_.end()) return trail.Fail(100);
  const auto* stored = std::get_if<QORBaseUnknown_var>(&entry->second);
  if (!stored) return trail.Fail(200);
  if (!*stored) return trail.Fail(300);
  object = *stored;
  return S_OK;
}

// The content is empty, so a lookup of any key finds nothing and the type name alone carries the
// meaning.
HRESULT QORZvrLogValueFactory::CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) {
  value = std::make_unique<QORZvrLogValue>(QORZvrLogValue::Content(), Keys::Undefined::_Type, false);
  return S_OK;
}

// The literal overloads share one key and differ in the type name, which tells a reader which
// getter fits.
HRESULT QORZvrLogValueFactory::CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) {
  value = std::make_unique<QORZvrLogValue>(QORZvrLogValue::Content{{Keys::Litteral::_Value.Str(), literal}},
                                           Keys::LitteralBoolean::_Type, false);
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) {
  value = std::make_unique<QORZvrLogValue>(QORZvrLogValue::Content{{Keys::Litteral::_Value.Str(), literal}},
                                           Keys::LitteralInteger::_Type, false);
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) {
  value = std::make_unique<QORZvrLogValue>(QORZvrLogValue::Content{{Keys::Litteral::_Value.Str(), literal}},
                                           Keys::LitteralDouble::_Type, false);
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) {
  value = std::make_unique<QORZvrLogValue>(QORZvrLogValue::Content{{Keys::Litteral::_Value.Str(), text.ToString()}},
                                           Keys::LitteralString::_Type, false);
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogSpec(const QORISpecObject_var& feature,
                                             std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogSpec"};
  // Cleared first, so a caller who reuses the pointer is not left with an earlier value after a
  // failure.
  value = nullptr;
  if (!feature) return E_FAIL;
  QORBaseUnknown* object = feature->GetImpl();
  if (!object) return trail.Fail(100);
  value = std::make_unique<QORZvrLogValue>(
      QORZvrLogValue::Content{{Keys::Spec::_Spec.Str(), QORBaseUnknown_var(object)}}, Keys::Spec::_Type, false);
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogGeoFactory(const QORGeoFactory_var& factory,
                                                   std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeoFactory"};
  value = nullptr;
  if (!factory) return E_FAIL;
  QORBaseUnknown* object = factory->GetImpl();
  if (!object) return trail.Fail(100);
  value = std::make_unique<QORZvrLogValue>(
      QORZvrLogValue::Content{{Keys::GeoFactory::_GeoFactory.Str(), QORBaseUnknown_var(object)}},
      Keys::GeoFactory::_Type, false);
  return S_OK;
}
