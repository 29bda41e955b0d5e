// Applicative identifiers kept as three properties of an import's input, the identifier's fields folded
// with fixed masks. The masks and the internal identifier are part of the stored format: a build that
// changes them no longer recognises the identifiers of saved imports.

#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"

#include <cstdint>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"

namespace {

constexpr const char* kFirstField = "APPL1";
constexpr const char* kMiddleFields = "APPL2";
constexpr const char* kLastBytes = "APPL3";

constexpr std::uint32_t kFirstFieldMask = 0x5A3C96E1u;
constexpr std::uint16_t kMiddleFieldsMask = 0xC3A5u;

/// The identifier of imports and inputs that the modeler makes for its own use.
constexpr GUID kInternalIdentifier = {0x7D1E4B20u, 0x93A6u, 0x4C1Fu, {0xB8, 0x52, 0x0E, 0x6D, 0x31, 0xF4, 0xA9, 0x07}};

/// The three property values an identifier is kept as.
struct StoredIdentifier {
  QORPropertyValue first, middle, last;
};

StoredIdentifier Fold(const GUID& identifier) {
  const std::uint32_t first = identifier.Data1 ^ kFirstFieldMask;
  const std::uint16_t middle = static_cast<std::uint16_t>(identifier.Data2 ^ identifier.Data3 ^ kMiddleFieldsMask);
  std::vector<std::uint8_t> last(std::begin(identifier.Data4), std::end(identifier.Data4));
  return {std::int64_t{first}, std::int64_t{middle}, std::move(last)};
}

/// Where an object's identifier lives: on the input of an import, else on the object itself.
QORIProperty_var Target(const QORISpecObject_var& object) {
  if (!object) return {};
  if (const auto access = As<QORISpecAttrAccess>(object)) {
    const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
    if (const QORISpecObject_var input = key ? access->GetSpecObject(key) : QORISpecObject_var())
      return As<QORIProperty>(input);
  }
  return As<QORIProperty>(object);
}

QORPropertyValue Read(const QORIProperty_var& properties, const char* name) {
  QORPropertyValue value;
  if (properties->GetProperty(name, value) != S_OK) value = std::monostate();
  return value;
}

}  // namespace

void QORMfImportApplicativeServices::StoreApplId(const QORISpecObject_var& import, const GUID& identifier) {
  const QORIProperty_var properties = Target(import);
  if (!properties) return;
  const StoredIdentifier stored = Fold(identifier);
  properties->SetProperty(kFirstField, stored.first);
  properties->SetProperty(kMiddleFields, stored.middle);
  properties->SetProperty(kLastBytes, stored.last);
}

int QORMfImportApplicativeServices::CheckApplId(const QORISpecObject_var& import, const GUID& identifier) {
  const QORIProperty_var properties = Target(import);
  if (!properties) return 0;
  const StoredIdentifier held = {Read(properties, kFirstField), Read(properties, kMiddleFields),
                                 Read(properties, kLastBytes)};
  const auto empty = [](const QORPropertyValue& value) { return std::holds_alternative<std::monostate>(value); };
  if (empty(held.first) && empty(held.middle) && empty(held.last)) return 1;
  const StoredIdentifier given = Fold(identifier);
  return held.first == given.first && held.middle == given.middle && held.last == given.last ? 1 : 0;
}

void QORMfImportApplicativeServices::FlagInternal(const QORISpecObject_var& object) {
  StoreApplId(object, kInternalIdentifier);
}
