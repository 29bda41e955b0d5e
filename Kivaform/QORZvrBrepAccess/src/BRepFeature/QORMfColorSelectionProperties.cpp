// The colour-selection properties of B-rep and sub-element features. The identifier is kept as its text
// form, 32 hexadecimal digits, so that it reads back whatever the property store keeps of a text.

#include "Kivaform/QORZvrBrepAccess/QORMfColorSelectionProperties.h"

#include <cstdint>
#include <string>

#include "Host/Features/QORIProperty.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {

constexpr const char* kDiezeleProperty = "SelectingFeatureForColorDiezele";
constexpr const char* kUuidProperty = "SelectingFeatureForColorUuid";

using PropertyAction = QORMfColorSelectionAction;

/// Empties the property, then takes it away.
void RemoveProperty(QORIProperty& properties, const char* name) {
  if (!properties.HasProperty(name)) return;
  properties.SetProperty(name, QORPropertyValue(QORUnicodeString()));
  properties.RemoveProperty(name);
}

QORUnicodeString UuidText(const QORMfColorUuid& uuid) {
  static constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring text;
  for (const unsigned char octet : uuid) {
    text += kDigits[octet >> 4];
    text += kDigits[octet & 0x0f];
  }
  return QORUnicodeString(std::move(text));
}

int HexValue(wchar_t digit) {
  if (digit >= L'0' && digit <= L'9') return digit - L'0';
  if (digit >= L'a' && digit <= L'f') return digit - L'a' + 10;
  if (digit >= L'A' && digit <= L'F') return digit - L'A' + 10;
  return -1;
}

/// False for a text that is not the form UuidText writes.
bool ReadUuidText(const QORUnicodeString& text, QORMfColorUuid& uuid) {
  const std::wstring digits = text.Str();
  if (digits.size() != 2 * uuid.size()) return false;
  for (std::size_t index = 0; index < uuid.size(); ++index) {
    const int high = HexValue(digits[2 * index]);
    const int low = HexValue(digits[2 * index + 1]);
    if (high < 0 || low < 0) return false;
    uuid[index] = static_cast<unsigned char>(high * 16 + low);
  }
  return true;
}

}  // namespace

HRESULT QORMfManagePropertySelectingFeatureForColorDiezele(const QORBaseUnknown_var& feature, int action, int& value) {
  const auto properties = As<QORIProperty>(feature);
  if (!properties) {
    QORSysBftier(9003, "QORMfBRep::ManagePropertySelectingFeatureForColorDiezele no adhesion to QORIProperty", 0);
    return E_FAIL;
  }
  switch (static_cast<PropertyAction>(action)) {
    case PropertyAction::Remove:
      RemoveProperty(*properties, kDiezeleProperty);
      return S_OK;
    case PropertyAction::Read: {
      value = 0;
      QORPropertyValue stored;
      if (FAILED(properties->GetProperty(kDiezeleProperty, stored)) || !std::holds_alternative<std::int64_t>(stored)) {
        QORSysBftier(9001, "QORMfBRep::ManagePropertySelectingFeatureForColorDiezele property not valuated", 0);
        return E_FAIL;
      }
      value = static_cast<int>(std::get<std::int64_t>(stored));
      return S_OK;
    }
    case PropertyAction::Write:
      properties->SetProperty(kDiezeleProperty, QORPropertyValue(std::int64_t{value}));
      return S_OK;
  }
  QORSysBftier(9002, "QORMfBRep::ManagePropertySelectingFeatureForColorDiezele bad argument", 0);
  return E_FAIL;
}

HRESULT QORMfManagePropertySelectingFeatureForColorUuid(const QORBaseUnknown_var& feature, int action,
                                                        QORMfColorUuid& value) {
  const auto properties = As<QORIProperty>(feature);
  if (!properties) {
    QORSysBftier(9105, "QORMfBRep::ManagePropertySelectingFeatureForColorUuid no adhesion to QORIProperty", 0);
    return E_FAIL;
  }
  switch (static_cast<PropertyAction>(action)) {
    case PropertyAction::Remove:
      RemoveProperty(*properties, kUuidProperty);
      return S_OK;
    case PropertyAction::Read: {
      value = QORMfColorUuid{};
      QORPropertyValue stored;
      if (FAILED(properties->GetProperty(kUuidProperty, stored))) {
        QORSysBftier(9102, "QORMfBRep::ManagePropertySelectingFeatureForColorUuid property not valuated", 0);
        return E_FAIL;
      }
      QORMfColorUuid read{};
      if (!std::holds_alternative<QORUnicodeString>(stored) ||
          !ReadUuidText(std::get<QORUnicodeString>(stored), read)) {
        QORSysBftier(9101, "QORMfBRep::ManagePropertySelectingFeatureForColorUuid error with ConvertToChar", 0);
        return E_FAIL;
      }
      value = read;
      return S_OK;
    }
    case PropertyAction::Write:
      properties->SetProperty(kUuidProperty, QORPropertyValue(UuidText(value)));
      return S_OK;
  }
  QORSysBftier(9104, "QORMfBRep::ManagePropertySelectingFeatureForColorUuid bad argument", 0);
  return E_FAIL;
}
