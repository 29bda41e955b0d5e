// Feature containers as naming contexts: a feature's identifier is the container's name and the
// feature's number.

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/src/QORSpecInternal.h"

namespace {

/// The number that an identifier of the container `name` holds; 0 for any other identifier.
std::int32_t NumberIn(const std::vector<unsigned char>& identifier, const QORString& name) {
  const auto end = std::find(identifier.begin(), identifier.end(), 0);
  // Five bytes must remain from the first NUL: the NUL itself and a four-byte number. Zero bytes
  // within the number do no harm, because the search stops at the first one.
  if (end == identifier.end() || identifier.end() - end != 5) return 0;
  if (std::string(identifier.begin(), end) != name.c_str()) return 0;
  std::uint32_t value = 0;
  // The highest byte comes first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258.
  for (auto byte = end + 1; byte != identifier.end(); ++byte) value = (value << 8) | *byte;
  return static_cast<std::int32_t>(value);
}

}  // namespace

QORBaseUnknown_var QORFeatCont::FindObject(const std::vector<unsigned char>& identifier, const char* interfaceName,
                                           HRESULT& status) {
  return FindObjectByNumber(NumberIn(identifier, GetContainerName()), interfaceName, status);
}

QORBaseUnknown_var QORFeatCont::FindObjectByNumber(std::int32_t number, const char* interfaceName, HRESULT& status) {
  // Zero, which `NumberIn` gives for a foreign identifier, and negative numbers are never looked
  // up and end as E_FAIL.
  const QORSpecObject_var feature = number > 0 ? FindFeature(number) : QORSpecObject_var();
  if (!feature) {
    status = E_FAIL;
    return {};
  }
  // E_NOINTERFACE tells a feature that exists but does not answer the interface from a number that
  // names nothing.
  if (!QORSpecInternal::Answers(feature.Get(), interfaceName)) {
    status = E_NOINTERFACE;
    return {};
  }
  status = S_OK;
  return feature;
}

QORListValQORBaseUnknown_var QORFeatCont::ListObjects(const char* interfaceName) { return ListMembers(interfaceName); }

namespace {
/// The feature of `object` when it is a member of `container`; null otherwise.
QORSpecObject* MemberOf(QORFeatCont& container, const QORBaseUnknown_var& object) {
  auto* feature = object ? dynamic_cast<QORSpecObject*>(object->Identity()) : nullptr;
  // The number alone proves nothing, as each container counts its own: feature 7 of another
  // container must not pass for feature 7 of this one, so the objects themselves are compared.
  if (!feature || feature->Number() <= 0 || container.FindFeature(feature->Number()).Get() != feature) return nullptr;
  return feature;
}
}  // namespace

HRESULT QORFeatCont::GetNumber(const QORBaseUnknown_var& object, std::int32_t& number) {
  if (!object) return E_INVALIDARG;
  const QORSpecObject* feature = MemberOf(*this, object);
  // An object that is no member gives 0 with S_OK; only a null object is an error, and it leaves
  // `number` untouched.
  number = feature ? feature->Number() : 0;
  return S_OK;
}

std::vector<unsigned char> QORFeatCont::GetIdentifier(const QORBaseUnknown_var& object, HRESULT& status) {
  QORSpecObject* feature = MemberOf(*this, object);
  status = feature ? S_OK : E_FAIL;
  return feature ? feature->GetPersistentIdentifier() : std::vector<unsigned char>();
}

bool QORFeatCont::IsTransient() { return IsClipSource() || !GetDocument(); }
