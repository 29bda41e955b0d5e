// The part container and the part as providers of technological links: encoding and decoding, the
// linkable name and kind, and the binding between objects and identifiers.

#include "Kivaform/MF0ROOT/QORPrtContTechnoExt.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QOROmbBindServices.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Turns geometry objects into text identifiers and back for technological links. The container
// provider does the work: an object's persistent identifier bytes become letters, and on the way
// back the letters become bytes that are bound to an object, in the container's own naming context
// or in that of its BRep container. The part provider holds no logic of its own; it looks up the
// provider of its feature container at each call and forwards to it, so both give the same
// answers.
QOR_REGISTER(QORPrtContTechnoExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORPrtCont")
    .Answers<QORITechnoLinkableGeometry>();
QOR_REGISTER(QORMfPartTechnoExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalPart")
    .Answers<QORITechnoLinkableGeometry>();

namespace {

constexpr const wchar_t* kProviderName = L"Geometry";
/// From this length on, an identifier names an object of the naming container only.
constexpr std::size_t kNamingContainerLength = 37;
constexpr int kDestructionTraceLevel = 10;

}  // namespace

QORPrtContTechnoExt::QORPrtContTechnoExt() : name_(kProviderName) {}

// The trace line is written only when the development stage test passes and the trace is active;
// otherwise destruction does nothing beyond releasing the members.
QORPrtContTechnoExt::~QORPrtContTechnoExt() {
  QORTrace& trace = QORTechnoTrace();
  if (QORDevelopmentStage(0) && trace.IsActive()) {
    trace.TraPut(kDestructionTraceLevel, "\n QORPrtContTechnoExt::~QORPrtContTechnoExt()");
    trace.Flush();
  }
}

// The letter code.

std::wstring QORPrtContTechnoExt::Encode(const std::vector<unsigned char>& bytes) {
  // Each byte gives two letters, high half first, counted from 'A'. The byte 0x4F has halves 4 and
  // 15 and becomes "EP".
  std::wstring text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    text.push_back(static_cast<wchar_t>(L'A' + (byte >> 4)));
    text.push_back(static_cast<wchar_t>(L'A' + (byte & 0x0F)));
  }
  return text;
}

// Reverses Encode and reports whether the text was readable. An empty text succeeds with no bytes,
// so callers have to test for emptiness themselves. On false the vector may already hold the bytes
// read before the bad letter.
bool QORPrtContTechnoExt::Decode(const wchar_t* text, std::vector<unsigned char>& bytes) {
  bytes.clear();
  if (!text) return false;
  const std::wstring letters(text);
  const auto nibble = [](wchar_t letter) { return static_cast<int>(letter) - 'A'; };
  for (std::size_t index = 0; index + 1 < letters.size(); index += 2) {
    const int high = nibble(letters[index]);
    const int low = nibble(letters[index + 1]);
    // Only "A" to "P" are written: anything else is no identifier of ours.
    if (high < 0 || high > 15 || low < 0 || low > 15) return false;
    // With "EP" the halves are 4 and 15, so the byte is 4 * 16 + 15 = 79, which is 0x4F again.
    bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return true;
}

// The provider.

HRESULT QORPrtContTechnoExt::GetLinkableName(wchar_t** name) {
  if (!name) return E_POINTER;
  *name = QORTechnoAllocString(name_.c_str());
  return S_OK;
}

HRESULT QORPrtContTechnoExt::GetLinkableKind(int*) { return E_NOTIMPL; }

// Three owners count as local: the container itself, its BRep container and its part. The last two
// are looked up only when the earlier comparisons fail, and either may be null.
bool QORPrtContTechnoExt::IsOwnedHere(const QORBaseUnknown_var& owner) {
  const QORBaseUnknown_var container(Identity());
  if (owner == container) return true;
  const auto naming = QORMfBRepServices::GetBRepContainer(container);
  if (naming && owner == naming) return true;
  const auto part = QORMfBRepServices::GetPart(container);
  return part && owner == part;
}

// Refuses an object owned elsewhere, because IdentifierToObject binds only in this container's
// contexts and could not be relied on to find it again. The output is nulled before the checks, so
// a failure after that point leaves no stale pointer.
HRESULT QORPrtContTechnoExt::ObjectToIdentifier(QORBaseUnknown* object, wchar_t** identifier) {
  if (!object || !identifier) return E_POINTER;
  *identifier = nullptr;
  const auto linkable = As<QORILinkableObject>(object);
  if (!linkable) return E_FAIL;
  const QORBaseUnknown_var owner = linkable->GetOwner(QORBaseUnknown::InterfaceName());
  if (!owner || !IsOwnedHere(owner)) return E_FAIL;
  const std::vector<unsigned char> bytes = linkable->GetPersistentIdentifier();
  if (bytes.empty()) return E_FAIL;
  *identifier = QORTechnoAllocString(Encode(bytes));
  return S_OK;
}

QORBaseUnknown_var QORPrtContTechnoExt::Bind(const std::vector<unsigned char>& identifier,
                                             const QORBaseUnknown_var& container) {
  const auto context = As<QORINamingContext>(container);
  if (!context) return {};
  // A thrown binding error is flushed and turned into a null result, which lets IdentifierToObject
  // go on to its second context instead of stopping.
  try {
    return QOROmbBindServices::BindFromContext(identifier, context);
  } catch (const QORThrown& error) {
    error.Flush();
    return {};
  }
}

HRESULT QORPrtContTechnoExt::IdentifierToObject(const wchar_t* identifier, const QORIID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  std::vector<unsigned char> bytes;
  if (!Decode(identifier, bytes) || bytes.empty()) return E_FAIL;
  const QORBaseUnknown_var container(Identity());
  if (!As<QORINamingContext>(container)) return E_FAIL;
  QORBaseUnknown_var found;
  // An identifier of 36 bytes is tried in the container first and in the BRep container only if
  // that finds nothing; one of 37 bytes goes straight to the BRep container.
  if (bytes.size() < kNamingContainerLength) found = Bind(bytes, container);
  if (!found) {
    const auto naming = QORMfBRepServices::GetBRepContainer(container);
    if (naming) found = Bind(bytes, naming);
  }
  if (!found) return E_FAIL;
  return SUCCEEDED(found->QueryInterface(iid, object)) && *object ? S_OK : E_FAIL;
}

// The part.

QORITechnoLinkableGeometry_var QORMfPartTechnoExt::ContainerProvider() {
  const auto part = As<QORISpecObject>(Identity());
  const auto container = part ? part->GetFeatContainer() : QORIContainer_var();
  return container ? As<QORITechnoLinkableGeometry>(container) : QORITechnoLinkableGeometry_var();
}

HRESULT QORMfPartTechnoExt::GetLinkableName(wchar_t** name) {
  const auto provider = ContainerProvider();
  return provider ? provider->GetLinkableName(name) : E_FAIL;
}

HRESULT QORMfPartTechnoExt::GetLinkableKind(int* kind) {
  const auto provider = ContainerProvider();
  return provider ? provider->GetLinkableKind(kind) : E_FAIL;
}

HRESULT QORMfPartTechnoExt::ObjectToIdentifier(QORBaseUnknown* object, wchar_t** identifier) {
  const auto provider = ContainerProvider();
  return provider ? provider->ObjectToIdentifier(object, identifier) : E_FAIL;
}

HRESULT QORMfPartTechnoExt::IdentifierToObject(const wchar_t* identifier, const QORIID& iid, void** object) {
  const auto provider = ContainerProvider();
  return provider ? provider->IdentifierToObject(identifier, iid, object) : E_FAIL;
}
