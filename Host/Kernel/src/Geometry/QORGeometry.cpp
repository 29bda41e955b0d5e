// The base of kernel objects: registration of kinds, type tests and the attributes put on objects.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORMetaClass.h"

#include <cstring>
#include <map>
#include <vector>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometryAttribute.h"
#include "Host/Kernel/src/QORKernelAccess.h"

// Ties each kernel object to its factory for as long as it lives, keeps its attributes in a table
// beside it, and answers type questions from numeric codes. The attribute table is keyed by the
// object's address, so the destructor has to clear the entry. A second table maps attribute names
// to creators; putting an attribute on an object does not consult it.
QOR_REGISTER(QORGeometry);

// The tag comes from what the factory's Register returns, not straight from the argument; without
// a factory `tag_` keeps its initial value.
QORGeometry::QORGeometry(QORGeoFactory* factory, std::int32_t tag) : factory_(factory), factoryHold_(factory) {
  if (factory_) tag_ = factory_->Register(this, tag);
}

namespace {

using Attributes = std::vector<std::unique_ptr<QORGeometryAttribute>>;

// Allocated once and not freed, so objects destroyed during static destruction can still reach it.
std::map<const QORGeometry*, Attributes>& AttributesOfObjects() {
  static auto* attributes = new std::map<const QORGeometry*, Attributes>;
  return *attributes;
}

}  // namespace

QORGeometry::~QORGeometry() {
  if (factory_) QORKernelAccess::Unregister(factory_, this);
  // Destroys the attributes still held; a later object at the same address would otherwise inherit
  // them.
  AttributesOfObjects().erase(this);
}

void QORGeometry::PutAttribute(std::unique_ptr<QORGeometryAttribute> attribute) {
  if (!attribute) return;
  // An object holds at most one attribute per identifier: the earlier one is destroyed here, which
  // ends pointers GetAttribute gave for it.
  ReleaseAttribute(attribute->GetAttributeId());
  AttributesOfObjects()[this].push_back(std::move(attribute));
}

QORGeometryAttribute* QORGeometry::GetAttribute(const char* identifier) const {
  const auto held = AttributesOfObjects().find(this);
  if (!identifier || held == AttributesOfObjects().end()) return nullptr;
  for (const auto& attribute : held->second)
    if (std::strcmp(attribute->GetAttributeId(), identifier) == 0) return attribute.get();
  return nullptr;
}

int QORGeometry::ReleaseAttribute(const char* identifier) {
  const auto held = AttributesOfObjects().find(this);
  if (!identifier || held == AttributesOfObjects().end()) return 0;
  for (auto at = held->second.begin(); at != held->second.end(); ++at)
    if (std::strcmp((*at)->GetAttributeId(), identifier) == 0) {
      held->second.erase(at);
      // Objects without attributes keep no entry. `held` and `at` are invalid from here on, hence
      // the immediate return.
      if (held->second.empty()) AttributesOfObjects().erase(held);
      return 1;
    }
  return 0;
}

namespace {

struct AttributeIdentifier {
  std::string className;
  std::string baseName;
  QORAttributeIdentifiers::Creator create;
};

std::map<std::string, AttributeIdentifier>& Identifiers() {
  static auto* identifiers = new std::map<std::string, AttributeIdentifier>;
  return *identifiers;
}

}  // namespace

void QORAttributeIdentifiers::Register(const char* className, const char* attributeName, const char* baseName,
                                       Creator create) {
  if (!attributeName || !create) return;
  // The first registration of a name stands: try_emplace leaves an existing entry untouched.
  Identifiers().try_emplace(attributeName,
                            AttributeIdentifier{className ? className : "", baseName ? baseName : "", create});
}

int QORAttributeIdentifiers::IsRegistered(const char* attributeName) {
  return attributeName && Identifiers().count(attributeName) ? 1 : 0;
}

std::string QORAttributeIdentifiers::ClassOf(const char* attributeName) {
  if (!attributeName) return {};
  const auto found = Identifiers().find(attributeName);
  return found == Identifiers().end() ? std::string() : found->second.className;
}

std::unique_ptr<QORGeometryAttribute> QORAttributeIdentifiers::Create(const char* attributeName) {
  if (!attributeName) return nullptr;
  const auto found = Identifiers().find(attributeName);
  return found == Identifiers().end() ? nullptr : found->second.create();
}

int QORGeometry::IsATypeOf(QORGeometryType type) const {
  const auto own = static_cast<std::uint32_t>(GetGeometryType());
  const auto wanted = static_cast<std::uint32_t>(type);
  if (own == wanted) return 1;
  // The low byte counts the levels of a code: a family of level n is named by the first n bytes from the
  // top (0x06000002 is every surface, 0x08100003 every cell).
  const int level = static_cast<int>(wanted & 0xFF);
  // Level 1 is the root, which every code belongs to.
  if (level == 1) return 1;
  if (level < 2 || level > 4) return 0;
  const int significantBits = (level == 2 ? 8 : level == 3 ? 12 : 16);
  const std::uint32_t mask = ~0u << (32 - significantBits);
  // The own code must lie deeper than the family, as equal codes were answered above. For
  // 0x08100003 the mask is 0xFFF00000: 0x08110004 matches (same top 12 bits, 4 > 3), 0x08200004
  // does not.
  return (own & mask) == (wanted & mask) && (own & 0xFF) > static_cast<std::uint32_t>(level) ? 1 : 0;
}
