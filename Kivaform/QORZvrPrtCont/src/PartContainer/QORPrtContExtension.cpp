// The modeler services of a part document's feature container: its start-ups, the part, and the sibling
// containers of geometry, results and B-rep, cached and forgotten when removed.

#include "Kivaform/QORZvrPrtCont/QORPrtContExtension.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

// Serves a part's feature container with its start-ups, its mechanical part and its sibling
// containers. The part and the siblings are looked up on first demand and then remembered. Sibling
// requests go through CachedSibling, which asks the triple table first and the document second,
// and subscribes to the removal event. Once the container is removed, the sibling caches are
// emptied and stay empty, though lookups are still answered.
QOR_REGISTER(QORPrtContExtension)
    .Kind(2)
    .Extends("QORPrtCont")
    .Answers<QORIZviPrtContainer, QORIPrtContainer, QORIPrtStartUps>();

namespace {
constexpr const char* kSource = "Kivaform/QORZvrPrtCont/src/QORPrtContExtension";
constexpr std::uint32_t kNotAContainer = 1978;

using StartUpGetter = QORISpecObject_var (QORIMechanicalStartUpsFactory::*)(const QORIContainer_var&);

/// The mechanical start-ups a part container loads, in the order they are loaded: each type after the
/// types it derives from.
constexpr StartUpGetter kMechanicalStartUps[] = {
    &QORIMechanicalStartUpsFactory::GetMechanicalFeatureStartUp,
    &QORIMechanicalStartUpsFactory::GetFeatureGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetGeomEltStartUp,
    &QORIMechanicalStartUpsFactory::GetGeom2DWFStartUp,
    &QORIMechanicalStartUpsFactory::GetGeom3DWFStartUp,
    &QORIMechanicalStartUpsFactory::GetLineGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetPointGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetPlaneGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetSolidGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetSkinGeomStartUp,
    &QORIMechanicalStartUpsFactory::GetRootStartUp,
    &QORIMechanicalStartUpsFactory::GetPartStartUp,
    &QORIMechanicalStartUpsFactory::GetToolStartUp,
    &QORIMechanicalStartUpsFactory::GetShapeFeatureStartUp,
    &QORIMechanicalStartUpsFactory::GetInternalFeatureStartUp,
    &QORIMechanicalStartUpsFactory::GetBrepStartUp,
    &QORIMechanicalStartUpsFactory::GetFSURStartUp,
    &QORIMechanicalStartUpsFactory::GetRSURStartUp,
    &QORIMechanicalStartUpsFactory::GetFEDGEStartUp,
    &QORIMechanicalStartUpsFactory::GetREDGEStartUp,
    &QORIMechanicalStartUpsFactory::GetFVERTEXStartUp,
    &QORIMechanicalStartUpsFactory::GetBORDERREDGEStartUp,
    &QORIMechanicalStartUpsFactory::GetWIREREDGEStartUp,
    &QORIMechanicalStartUpsFactory::GetBORDERFVERTEXStartUp,
    &QORIMechanicalStartUpsFactory::GetWIREFVERTEXStartUp,
    &QORIMechanicalStartUpsFactory::GetPropagationStartUp,
    &QORIMechanicalStartUpsFactory::GetTangencyPropagationStartUp,
    &QORIMechanicalStartUpsFactory::GetConstraintStartUp,
    &QORIMechanicalStartUpsFactory::GetBlocStartUp,
};

// The caller passes its own line, since __LINE__ taken here would point at this helper in the
// error.
[[noreturn]] void ThrowNotAContainer(int line) {
  QORThrowError<QORInternalError>(kSource, line, kNotAContainer, "InternalError", "QORHostError");
}
}  // namespace

// Asks the identity anew on each call; the result is null when it does not answer QORIContainer,
// so callers that need a container test it.
QORIContainer_var QORPrtContExtension::Self() { return As<QORIContainer>(Identity()); }

QORISpecObject_var QORPrtContExtension::GetStartUp(const QORUnicodeString& name) {
  const std::string text = name.ConvertToChar();
  return FindStartUp(QORISpecObject::InterfaceName(), text.c_str(), text.c_str(), Self());
}

// Returns an empty list, not null, when the identity is no QORFeatCont.
std::unique_ptr<QORListValQORISpecObject_var> QORPrtContExtension::ListStartUps() {
  auto startUps = std::make_unique<QORListValQORISpecObject_var>();
  // The host keeps start-ups apart from the features, which alone are the container's members.
  auto* container = dynamic_cast<QORFeatCont*>(Identity());
  if (!container) return startUps;
  for (const auto& held : container->StartUps()) {
    const auto startUp = As<QORISpecObject>(held);
    if (!startUp) continue;
    // Only an object that is its own start-up is listed; one that has none, or whose start-up is
    // another object, is left out.
    const auto itsStartUp = startUp->GetStartUp();
    if (itsStartUp && itsStartUp->IsEqual(startUp.Get())) startUps->Append(startUp);
  }
  return startUps;
}

void QORPrtContExtension::CreateStartUps() {
  const auto container = Self();
  if (!container) ThrowNotAContainer(__LINE__);
  const auto factory = As<QORIMechanicalStartUpsFactory>(container);
  // A container without the factory raises an error before anything is loaded, so this failure
  // leaves no partial set of start-ups.
  if (!factory)
    QORThrowError<QORInternalError>(kSource, __LINE__, kNotAContainer, "NoMechanicalStartUpsFactory", "QORHostError");
  for (const StartUpGetter load : kMechanicalStartUps) (factory.Get()->*load)(container);
}

// S_OK does not promise a part: an identity without a container, or a container without a part,
// gives S_OK with a null handle. Callers must test the handle as well as the status.
HRESULT QORPrtContExtension::FindPart(QORISpecObject_var& part) {
  // The remembered part is tried first; the members are searched again when it no longer gives a
  // QORISpecObject.
  part = As<QORISpecObject>(part_.GetRaw());
  if (part) return S_OK;
  // This test comes after the remembered part, so a clip source fails only when no part is already
  // known.
  if (QORSpecIsClipSource(Identity()) == 1) return E_FAIL;
  const auto container = Self();
  if (!container) return S_OK;
  const auto parts = container->ListMembers(QORIPrtPart::InterfaceName());
  if (parts.Size() == 0) return S_OK;
  // The host's lists count from 1, so this is the first part; further ones are not looked at.
  const auto found = As<QORISpecObject>(parts[1]);
  if (!found || !found->IsSubTypeOf(MfPart)) return E_FAIL;
  // The implementation is remembered, not the interface handle, and only after the type test, so a
  // wrong object is never kept.
  part_ = QORBaseUnknown_WR(found->GetImpl(0));
  part = found;
  return S_OK;
}

QORISpecObject_var QORPrtContExtension::GetPart() {
  QORISpecObject_var part;
  FindPart(part);
  return part;
}

// The status is FindPart's alone: if the part does not answer QORIZviMechanicalFeature, the handle
// is null while the status stays S_OK.
HRESULT QORPrtContExtension::GetMechanicalPart(QORHandle<QORIZviMechanicalFeature>& part) {
  part = QORHandle<QORIZviMechanicalFeature>();
  QORISpecObject_var found;
  const HRESULT status = FindPart(found);
  if (found) part = As<QORIZviMechanicalFeature>(found);
  return status;
}

QORIContainer_var QORPrtContExtension::GetSpecContainer() { return Self(); }

QORIContainer_var QORPrtContExtension::GetGeometricContainer() {
  return CachedSibling(geometryContainer_, Sibling::Geometry);
}

// Shares the cache of the geometric container, because both requests mean the same sibling.
QORIContainer_var QORPrtContExtension::GetResultContainer() {
  return CachedSibling(geometryContainer_, Sibling::Geometry);
}

QORIContainer_var QORPrtContExtension::GetBRepContainer() { return CachedSibling(namingContainer_, Sibling::Naming); }

// Uses a cache of its own, apart from the one of the overload that returns the handle. S_OK comes
// back even when no container was found, so the caller must test the handle.
HRESULT QORPrtContExtension::GetGeometricContainer(QORIContainer_var& container) {
  container = CachedSibling(zviGeometryContainer_, Sibling::Geometry);
  return S_OK;
}

QORIContainer_var QORPrtContExtension::CachedSibling(QORIContainer_var& cache, Sibling which) {
  if (cache) return cache;
  auto found = LookUpSibling(which);
  // The subscription comes before the result is stored, so that no sibling is held without a
  // callback to release it.
  WatchRemoval();
  // After the removal the result is returned but not kept, otherwise the emptied cache would fill
  // again. A null result in the cache counts as no entry, so the next call looks again.
  if (!removed_) cache = found;
  return found;
}

void QORPrtContExtension::WatchRemoval() {
  // At most one subscription is open at a time, and none is opened after the removal.
  if (watching_ || removed_) return;
  watching_ = true;
  GetDefaultCallbackManager(Identity())
      ->AddCallback(QORContainer::kEvtRemoveContainer, this,
                    [this](const char*, QORBaseUnknown*, QORBaseUnknown*) { ContainerRemoved(); });
}

void QORPrtContExtension::ContainerRemoved() {
  GetDefaultCallbackManager(Identity())->RemoveCallbacksOf(this);
  watching_ = false;
  // Set for good in this code: it blocks both a new subscription and the refilling of the caches
  // emptied below.
  removed_ = 1;
  namingContainer_ = QORIContainer_var();
  zviGeometryContainer_ = QORIContainer_var();
  geometryContainer_ = QORIContainer_var();
}

QORIContainer_var QORPrtContExtension::LookUpSibling(Sibling which) {
  // The triple table has priority because it names the siblings registered with this very
  // container; a container with no usable triple falls through to the document's.
  if (const auto relatives = As<QORITriContRelatives>(Identity())) {
    QORIContainer_var specification, geometry, naming;
    if (relatives->GetRelatives(specification, geometry, naming) == S_OK)
      return which == Sibling::Geometry ? geometry : naming;
  }
  const auto linkable = As<QORILinkableObject>(Identity());
  const auto document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return {};
  return As<QORIContainer>(document->Container(which == Sibling::Geometry ? "RZLGeom" : "QORMFBRP"));
}
