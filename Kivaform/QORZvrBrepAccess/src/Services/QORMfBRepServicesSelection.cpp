// The B-rep services that weigh a selection: the accesses a geometry may be selected through, whether an
// access may replace a feature's selection, whether a naming node touches it, and its compaction.

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepZip.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

// The place named when AccessesOfCells raises for a missing access factory.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRepServices";

/// The access that carries an axis, an extremity or a planar sub-element; the access itself otherwise.
QORIBRepAccess_var CarrierOf(const QORIBRepAccess_var& access) {
  const QORMfBRepAccessElementType type = access->GetElementType();
  if (type != MfAxisElement && type != MfExtremityElement && type != MfPlanarSubElementElement) return access;
  const auto priv = As<QORIBRepAccessPriv>(access);
  // An access of these three types without the private interface has no carrier; GetBReps then
  // answers with an empty list.
  return priv ? priv->GetSupportingBRepAccess() : QORIBRepAccess_var();
}

/// The selector that resolves the access in the result scope: its own one, held in `own`, when that scope is
/// the one it resolves in and the type is a definite one, else one derived from it in `derived`.
void SelectorFor(QORBRepAccessImpl& access, QORBrpScope* result, QORBrpScope* resolution, QORMfBRepType type,
                 QORZvrHandedSelector& own, QORReportSelect_var& derived) {
  // The access's own selector is fetched in both cases, because the derived one is built from it.
  // On return one of the two is in use: `own` if it was kept, `derived` otherwise. GetBReps relies
  // on this when it picks the selector to resolve with.
  own.Hold(access, access.GetSelector(type));
  if (result == resolution && type != 0) return;
  derived = QORMfBRepResolve::GetSelector(own);
  // Given back only after the derivation, which still reads it.
  own.GiveBack();
}

/// An access for each cell that the selector resolves into in the scope.
QORListValQORIBRepAccess_var AccessesOfCells(QORReportSelect* selector, QORBrpScope* scope, double version) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) QORMfRaiseNull(kSource, L"factory");
  QORListValQORBaseUnknown_var cells;
  QORMfBRepResolve::Resolve(selector, scope, 1, cells);
  QORListValQORIBRepAccess_var accesses;
  for (const QORBaseUnknown_var& cell : cells) {
    const QORTopology_var topology(dynamic_cast<QORTopology*>(cell.Get()));
    // Each access gets a duplicate of its own: the selector serves all the cells of the loop, and
    // GetBReps may give it back once the accesses are made.
    const QORReportSelect_var duplicate = selector->Duplicate();
    const QORMfBRepAccessElementType type = QORMfBRepResolve::GetBRepAccessElementType(topology, selector, scope);
    accesses.Append(factory->GetBRep(topology, scope, duplicate.Get(), type, MfSelectRelimited,
                                     MfSelectInitReuseForDecode, version));
  }
  return accesses;
}

/// The naming graph of the B-rep container that goes with a geometric factory; null when there is none.
QORBrpGraph* GraphOfFactory(QORGeoFactory* factory) {
  const QORBaseUnknown_var object(factory);
  const auto container = As<QORIMfBrepContainer>(QORMfBRepUtils::GetBRepContainer(object));
  return container ? container->GetNamingGraph() : nullptr;
}

/// Two supports a selection may move between: parts of one tool, or two shapes.
bool AreInterchangeable(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  // The tool test comes first and settles the matter without looking at shapes. Otherwise both
  // supports must be shapes. The HRESULT of IsAShape is the answer, and SUCCEEDED takes any
  // success code as a yes, S_FALSE included.
  if (QORMfProceduralServices::IsSameTools(first, second)) return true;
  const auto firstShape = As<QORIMf3DBehavior>(first);
  const auto secondShape = As<QORIMf3DBehavior>(second);
  return firstShape && secondShape && SUCCEEDED(firstShape->IsAShape()) && SUCCEEDED(secondShape->IsAShape());
}

/// Whether the location lies inside one of the locations the selector names.
bool IsInSelection(const QORReportSelect& selector, const QORBrpLocation& location) {
  // The inclusion is tested one way: the node's location must lie in a named one. A node whose
  // location merely contains a selected one does not count.
  QORList<QORBrpLocation_var> named;
  selector.FindBrpLocations(named, 0, nullptr);
  for (const QORBrpLocation_var& candidate : named)
    if (candidate && location.IsIncludedIn(*candidate)) return true;
  return false;
}

}  // namespace

// Finds the bodies and cells of the object, then decodes each cell in the naming scope of its
// body. A missing factory or graph, a null pair, a body without a scope or a cell that does not
// decode yields no access, but is no failure.
HRESULT QORMfBRepServices::RetrievePossibleBReps(const QORILinkableObject_var& object,
                                                 QORListValQORBaseUnknown_var& accesses) {
  if (!object) return E_FAIL;
  QORGeoFactory* factory = nullptr;
  QORListPtrQORBody bodies;
  QORListPtrQORCell cells;
  const HRESULT found = QORMfTopoServices::GetPossibleCells(object, factory, bodies, cells);
  if (FAILED(found)) return found;
  const QORBaseUnknown_var factoryObject(factory);
  QORBRepAccessFactory* decoder = factory ? QORMfBRepUtils::GetInternalBRepAccessFactory(factoryObject) : nullptr;
  QORBrpGraph* graph = factory ? GraphOfFactory(factory) : nullptr;
  if (!decoder || !graph) return found;
  // Body and cell go together by position, so the shorter list sets the limit: with five bodies
  // and three cells, three pairs are looked at.
  const int pairs = bodies.Size() < cells.Size() ? bodies.Size() : cells.Size();
  for (int position = 1; position <= pairs; position++) {
    QORBody* body = bodies[position];
    QORCell* cell = cells[position];
    if (!body || !cell) continue;
    QORBrpScope* scope = graph->FindScopeAssociatedTo(body);
    if (!scope) continue;
    const QORIBRepAccess_var access = decoder->DecodeInScope(QORTopology_var(cell), scope, MfSelectInitReuseForDecode);
    if (access) accesses.Append(access);
  }
  // With an empty list the success code of GetPossibleCells is passed on, so the caller should
  // look at the list and not just at the HRESULT.
  return accesses.IsEmpty() ? found : S_OK;
}

// Decides whether the access may take the place of the feature's selection by comparing the
// support the feature has with the one the access reaches.
bool QORMfBRepServices::CheckBRepAccessForModify(const QORIMfBRep_var& feature, const QORIBRepAccess_var& access) {
  // Features of this kind are accepted at once, without a look at the access, even a null one.
  if (As<QORIZvrBrepFtrClassicPrivate>(feature)) return true;
  const auto priv = As<QORIMfBRepPriv>(feature);
  auto* brep = priv ? dynamic_cast<QORMfBRep*>(priv.Get()) : nullptr;
  const auto accessPriv = As<QORIBRepAccessPriv>(access);
  if (!brep || !accessPriv) return false;
  const QORISpecObject_var own = brep->GetSupport();
  const auto type = static_cast<QORMfBRepType>(brep->GetBRepType());
  // The access is asked with the feature's own type and featurize mode, so that the two supports
  // are comparable.
  const QORISpecObject_var reached = accessPriv->GetSupportSpec(type, QORISpecObject_var(), brep->GetFeaturizeMode());
  // An access that leads back to the present support is refused, before the interchange test,
  // which is there for two different supports.
  if (own == reached) return false;
  return AreInterchangeable(own, reached);
}

// S_OK with impacted at 0 means that the node does not touch the selection; E_FAIL means that the
// question could not be put, for want of the private interface, the node, its location or the
// selector.
HRESULT QORMfBRepServices::IsImpactedBy(const QORIMfBRep_var& feature, QORBrpObject* node, int& impacted) {
  // Set before any check, so the caller reads a defined value on failure too.
  impacted = 0;
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv || !node) return E_FAIL;
  const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
  if (!location) return E_FAIL;
  QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return E_FAIL;
  if (IsInSelection(*selector, *location)) impacted = 1;
  // Given back after the inclusion test, which reads the selector.
  selector.GiveBack();
  return S_OK;
}

HRESULT QORMfBRepServices::ZipIfNecessary(const QORIMfBRep_var& feature, int mode, int& result) {
  return QORMfBRepZip::SeekAndDestroy(As<QORISpecObject>(feature), mode, result);
}

// Re-resolves the selection of an access in the result scope of a feature and makes a new access
// for each cell found there. The steps run from the carrier access to its resolution scope, then
// to a selector of the resolved type, and last to the cells. A missing or invalid element along
// the way gives an empty list.
QORListValQORIBRepAccess_var QORMfBRepServices::GetBReps(const QORIBRepAccess_var& access,
                                                         const QORISpecObject_var& feature, QORMfBRepType type) {
  if (!access) return {};
  const QORIBRepAccess_var carrier = CarrierOf(access);
  auto* implementation = carrier ? dynamic_cast<QORBRepAccessImpl*>(carrier->Identity()) : nullptr;
  if (!implementation) return {};
  QORBrpScope* result = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  if (!implementation->CheckValidity()) return {};
  QORBrpScope* resolution = implementation->GetResolutionScope(result, 1);
  if (!resolution) return {};
  // From here on the type is the one the access settles on for the requested one; SelectorFor
  // tests this value against 0.
  const QORMfBRepType resolved = implementation->GetDefaultBRepType(type);
  QORReportSelect_var derived;
  // Declared outside the try block so that the handler can still give the selector back after an
  // error.
  QORZvrHandedSelector own;
  QORListValQORIBRepAccess_var accesses;
  try {
    SelectorFor(*implementation, result, resolution, resolved, own, derived);
    // The new accesses carry the version of the access they come from.
    accesses = AccessesOfCells(own ? own.Get() : derived.Get(), result, implementation->GetVersion());
    own.GiveBack();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    own.GiveBack();
    thrown.Flush();
    return {};
  }
  // Several cells can lead to the same access, which the caller should get once.
  accesses.RemoveDuplicates();
  // The accesses are the caller's alone: none stays offered for reuse.
  for (const QORIBRepAccess_var& found : accesses)
    if (auto* root = found ? dynamic_cast<QORBRepAccessRootImpl*>(found->Identity()) : nullptr)
      root->RemoveFromReuseTable();
  return accesses;
}

// Null when no sub-element is found for the node, or when the one found is not a spec object.
QORISpecObject_var QORMfBRepServices::GetSketchSubElem(QORBrpObject* node, const QORISpecObject_var& sketch) {
  return As<QORISpecObject>(QORMfBRepUtils::GetSketchSubElem(As<QORISketch>(sketch), node));
}
