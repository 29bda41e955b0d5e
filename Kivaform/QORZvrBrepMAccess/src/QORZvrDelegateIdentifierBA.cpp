// Decoding a delegate identifier of a B-rep access back into that access.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateIdentifierBA.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

QOR_REGISTER(QORZvrDelegateIdentifierBA)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORZvrDelegateIdentifier")
    .Answers<QORIZviDelegateIdentifierBA>();

namespace {

constexpr HRESULT kContainerNotLoaded = static_cast<HRESULT>(0x80040A10);
constexpr std::size_t kIntegerOctets = 4;
constexpr std::int32_t kDynamicForm = 1;
/// Where the label starts in the dynamic form.
constexpr std::size_t kDynamicLabelOffset = 12;

/// Reads the integer at `offset`; false when the octets end before it.
bool ReadInteger(const _SEQUENCE_octet& octets, std::size_t offset, std::int32_t& value) {
  if (octets.size() < offset + kIntegerOctets) return false;
  value = QORLoadInt32(octets.data() + offset);
  return true;
}

/// The level of a #id: the feature itself when the document is edited, else the #id in the document.
HRESULT LevelOfNumber(const QORBaseUnknown_var& namingContext, QORDocument* document, std::int32_t number,
                      QORZvrSpecLevel& level) {
  if (!QORZvrSpecLevel::IsEditMode(document)) return level.SetSpecLevelDiezele(number, document);
  const auto features = As<QORINamingContext>(QORZvlGNServices::GetSpecContainer(namingContext));
  if (!features) return E_FAIL;
  HRESULT status = E_FAIL;
  return level.SetSpecLevelFeature(As<QORISpecObject>(features->FindObjectByNumber(number, nullptr, status)));
}

HRESULT DecodeDynamic(const QORBaseUnknown_var& namingContext, QORDocument* document, _SEQUENCE_octet& identifier,
                      QORIZvrContractPrivate& contract) {
  std::int32_t form = 0;
  std::int32_t toolNumber = 0;
  std::int32_t initialNumber = 0;
  if (!ReadInteger(identifier, 0, form) || form != kDynamicForm) return E_FAIL;
  if (!ReadInteger(identifier, 4, toolNumber) || !ReadInteger(identifier, 8, initialNumber)) return E_FAIL;
  QORZvrSpecLevel initial;
  QORZvrSpecLevel tool;
  if (FAILED(LevelOfNumber(namingContext, document, initialNumber, initial)) || !initial.HasInformation())
    return E_FAIL;
  LevelOfNumber(namingContext, document, toolNumber, tool);
  contract.SetCacheInitial(initial);
  contract.SetCacheTool(tool);
  if (const HRESULT computed = contract.ComputeDataLevel(nullptr, nullptr, nullptr); FAILED(computed)) return computed;
  QORZvrSpecLevel resolution;
  const HRESULT read = contract.GetCacheResolutionLevel(resolution);
  if (SUCCEEDED(read) && resolution.HasInformation()) {
    _SEQUENCE_octet plain(kIntegerOctets, 0);
    QORStoreInt32(plain.data(), resolution.GetDiezele());
    plain.insert(plain.end(), identifier.begin() + static_cast<long>(kDynamicLabelOffset), identifier.end());
    identifier = std::move(plain);
  }
  return read;
}

}  // namespace

HRESULT QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(const QORBaseUnknown_var& namingContext,
                                                           _SEQUENCE_octet& identifier,
                                                           const QORIZviContract_var& contract) {
  if (!namingContext) return E_FAIL;
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return S_OK;
  const auto linkable = As<QORILinkableObject>(namingContext);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return E_FAIL;
  if (As<QORIZviContractDynamic>(contract)) return DecodeDynamic(namingContext, document.Get(), identifier, *priv);
  std::int32_t number = 0;
  if (!ReadInteger(identifier, 0, number)) return E_FAIL;
  QORZvrSpecLevel resolution;
  if (FAILED(LevelOfNumber(namingContext, document.Get(), number, resolution))) return E_FAIL;
  return priv->SetCacheResolutionLevel(resolution);
}

HRESULT QORZvrDelegateIdentifierBA::ResolveIdentifier(QORIBindParameters* bind, QORBaseUnknown_var& namingContext,
                                                      QORIZviContract_var contract, QORIBRepAccess_var& access) {
  constexpr QORTrail trail{"Error QORZvrDelegateIdentifierBA::ResolveIdentifier;"};
  const auto identifier = As<QORIZvlDelegateIdentifier>(QORBaseUnknown_var(Identity()));
  if (!identifier) return trail.Fail(1000);
  _SEQUENCE_octet octets;
  if (FAILED(identifier->GetOctets(1, namingContext, octets))) return trail.Fail(2000);
  if (const HRESULT decoded = DecodeLoadingMore(bind, namingContext, octets, contract); FAILED(decoded)) return decoded;
  return QORMfSymbolicLinkServices::ResolveIdentifier(octets, bind, namingContext, access);
}

HRESULT QORZvrDelegateIdentifierBA::DecodeLoadingMore(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                                                      _SEQUENCE_octet& identifier,
                                                      const QORIZviContract_var& contract) {
  constexpr QORTrail trail{"Error QORZvrDelegateIdentifierBA::ResolveIdentifier;"};
  const _SEQUENCE_octet stored = identifier;
  HRESULT decoded = DecodeTargetIdentifier(namingContext, identifier, contract);
  // Any other failure leaves the octets to the symbolic-link resolution as they are.
  if (decoded != kContainerNotLoaded) return S_OK;
  const bool mayLoad = bind && bind->AuthorizesBRepContainerLoad();
  if (!mayLoad) return trail.Fail(3000, kContainerNotLoaded);
  int loaded = 0;
  if (const HRESULT load = QORZvrSpecLevel::LoadMoreIfAllowed(bind, namingContext, loaded); FAILED(load))
    return trail.Fail(3000, load);
  if (!loaded) return S_OK;
  identifier = stored;
  decoded = DecodeTargetIdentifier(namingContext, identifier, contract);
  if (decoded == kContainerNotLoaded) {
    if (const HRESULT load = QORZvrSpecLevel::LoadMoreIfAllowed(bind, namingContext, loaded); FAILED(load))
      return trail.Fail(4000, load);
    if (loaded) {
      identifier = stored;
      decoded = DecodeTargetIdentifier(namingContext, identifier, contract);
    }
  }
  return FAILED(decoded) ? trail.Fail(5000, decoded) : S_OK;
}
