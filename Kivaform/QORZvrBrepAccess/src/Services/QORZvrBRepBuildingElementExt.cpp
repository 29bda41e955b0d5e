// The building elements of accesses and B-rep features, found through their selector in the scope asked.

#include "Kivaform/QORZvrBrepAccess/QORZvrBRepBuildingElementExt.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <algorithm>
#include <vector>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Finds the cells that a B-rep feature or an access is built on, and returns them as accesses
// together with the feature they belong to. The object's selector is asked in a starting scope,
// and the kind asked decides whether the search stays there, climbs to an initial scope or climbs
// until a scope resolves. In each scope tried, support cells are gathered first, then the limit
// cells that touch them. A failure in one scope is an ordinary outcome for the climbing searches,
// which go on with other scopes. Each step that fails empties its output before answering.
QOR_REGISTER(QORZvrBRepBuildingElementExt)
    .Kind(2)
    .Base("QORIZvrBRepBuildingElement")
    .Extends("QORBRepAccessImpl", "QORBRepAccessSubElemImpl", "GeometricalSubElement", "FeatureBRepSubElem")
    .Component("Kivaform")
    .Answers<QORIZvrBRepBuildingElement>();

namespace {

constexpr QORTrail kBuildingTrail{"QORZvrBRepBuildingElementExt::GetBuildingElements en echec"};
constexpr QORTrail kSelectorTrail{"QORZvrBRepBuildingElementExt::GetSelectorBuildingElements en echec"};
constexpr QORTrail kSupportTrail{"QORZvrBRepBuildingElementExt::GetSupportBuildingElements en echec"};
constexpr QORTrail kLimitTrail{"QORZvrBRepBuildingElementExt::GetLimitBuildingElements en echec"};
constexpr QORTrail kInitialTrail{"QORZvrBRepBuildingElementExt::FindInitialScopeAndBuildingElements en echec"};
constexpr QORTrail kResolutionTrail{"QORZvrBRepBuildingElementExt::FindResolutionScopeAndBuildingElements en echec"};
constexpr QORTrail kValidTrail{"QORZvrBRepBuildingElementExt::ValidBuildingElements en echec"};

/// The resolution search up the scope parents tries at most this many scopes.
constexpr int kMostScopesTried = 100000;

/// The kernel's cell test: the resolved cell lies on the candidate (it is one of the candidate's bounding
/// cells, at any depth, or the candidate bounds it).
bool BoundsOrIsBoundedBy(const QORBaseUnknown_var& resolved, const QORBaseUnknown_var& candidate,
                         const QORBody_var& body) {
  QORCell* cell = CellOf(candidate);
  // Without a body there is nothing to search in, so the test is false, and
  // GetSupportBuildingElements then keeps only candidates equal to a resolved cell.
  if (!cell || !body) return false;
  // The dimension comes from the candidate: for a resolved edge and a candidate face, the cells of
  // face dimension around the edge are listed, and the candidate must be among them.
  QORListValQORBaseUnknown_var around;
  if (FAILED(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(resolved, body, cell->GetDimension(), around)))
    return false;
  return Holds(around, candidate);
}

/// The kernel's shared-cell query: the support and the candidate are bounded by a common cell.
bool SharesACell(const QORBaseUnknown_var& support, const QORBaseUnknown_var& candidate, const QORBody_var& body) {
  QORListValQORBaseUnknown_var pair;
  pair.Append(support);
  pair.Append(candidate);
  return !QORZvlTopoServices::GetCommonNeighbors(pair, body).IsEmpty();
}

/// The geometrical element the building feature's cells are decoded in: the feature itself, or, for a shape
/// whose result the host names in the shape's scope, its result-out.
QORIGeometricalElement_var ResultElementOf(const QORISpecObject_var& building) {
  if (const auto element = As<QORIGeometricalElement>(building)) return element;
  return building ? As<QORIGeometricalElement>(QORMfProceduralServices::GetFeatResultOut(building, 0))
                  : QORIGeometricalElement_var();
}

}  // namespace

HRESULT QORZvrBRepBuildingElementExt::GetBuildingElements(unsigned kind, const QORISpecObject_var& context,
                                                          QORIZviMechanicalFeature_var& buildingFeature,
                                                          QORListValQORIBRepAccess_var& elements) {
  QORZvrHandedSelector selector;
  const HRESULT result = kBuildingTrail.Guard(9199, [&]() -> HRESULT {
    const QORBaseUnknown_var object(Identity());
    QORISpecObject_var defaultContext;
    // The B-rep feature form is tried first, then the access form. An object that is neither
    // leaves the selector empty and fails with 9104.
    if (const auto brepPriv = As<QORIMfBRepPriv>(object)) {
      selector.Hold(*brepPriv, brepPriv->GetSelector());
      const auto brep = As<QORIMfBRep>(object);
      if (!brep) return kBuildingTrail.Fail(9101);
      // The support is not tested here; if it is null and no context was given, the scope lookup
      // that follows decides.
      defaultContext = brep->GetSupport();
    } else if (const auto accessPriv = As<QORIBRepAccessPriv>(object)) {
      selector.Hold(*accessPriv, accessPriv->GetSelector());
      const auto access = As<QORIBRepAccess>(object);
      if (!access) return kBuildingTrail.Fail(9101);
      if (!access->GetBRepInitialFeature()) return kBuildingTrail.Fail(9102);
      defaultContext = access->GetFeature();
      if (!defaultContext) return kBuildingTrail.Fail(9103);
    }
    if (!selector.Get()) return kBuildingTrail.Fail(9104);
    QORISpecObject_var building;
    Cells cells;
    // A context given by the caller takes the place of the support or feature found above.
    if (FAILED(GetSelectorBuildingElements(kind, selector.Get(), context ? context : defaultContext, building, cells)))
      return kBuildingTrail.Fail(9105);
    buildingFeature = As<QORIZviMechanicalFeature>(building);
    const QORIGeometricalElement_var element = ResultElementOf(building);
    for (int position = 1; position <= cells.Size(); ++position) {
      auto* topology = dynamic_cast<QORTopology*>(cells[position].Get());
      // Cells that are no topology are skipped, whereas a topology that cannot be decoded fails
      // the whole call.
      if (!topology) continue;
      QORIBRepAccess_var access;
      if (FAILED(QORBRepDecodeTopologyInGeomElt(access, QORTopology_var(topology), element)) || !access)
        return kBuildingTrail.Fail(9106000 + position);
      elements.Append(access);
    }
    return S_OK;
  });
  // Accesses decoded before the failure must not be taken for a full answer. The whole list is
  // emptied, including what it held before the call.
  if (FAILED(result)) elements.RemoveAll();
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::GetSelectorBuildingElements(unsigned kind, QORReportSelect* selector,
                                                                  const QORISpecObject_var& context,
                                                                  QORISpecObject_var& buildingFeature, Cells& cells) {
  const HRESULT result = kSelectorTrail.Guard(9299, [&]() -> HRESULT {
    if (!selector) return kSelectorTrail.Fail(9201);
    QORBrpScope* scope = QORMfGNServices::GetScope(context, nullptr, 0);
    if (!scope) return kSelectorTrail.Fail(9202);
    QORBrpScope* found = nullptr;
    std::unique_ptr<Cells> list;
    HRESULT searched = E_FAIL;
    // Any kind other than these two is answered in the starting scope alone, with no climbing.
    if (kind == InitialScope) {
      searched = FindInitialScopeAndBuildingElements(selector, scope, found, list);
    } else if (kind == ResolutionScope) {
      searched = FindResolutionScopeAndBuildingElements(selector, scope, found, list);
    } else {
      searched = GetScopeBuildingElements(selector, scope, list);
      found = scope;
    }
    if (FAILED(searched) || !list) return kSelectorTrail.Fail(9203);
    for (const QORBaseUnknown_var& element : *list)
      if (element) cells.Append(element);
    // A null scope with a successful search comes from the resolution search that tried its scopes
    // in vain. It is a success with no cells and no building feature.
    if (!found) return S_OK;
    // The feature comes from the scope where the cells were found, which after a climb may differ
    // from the context's feature.
    buildingFeature = QORMfFindFeature(found);
    if (!buildingFeature) return kSelectorTrail.Fail(9204);
    return S_OK;
  });
  if (FAILED(result)) cells.RemoveAll();
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::GetScopeBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                                               std::unique_ptr<Cells>& elements) {
  const HRESULT result = kSelectorTrail.Guard(9599, [&]() -> HRESULT {
    if (!selector) return kSelectorTrail.Fail(9501);
    if (!scope) return kSelectorTrail.Fail(9502);
    std::unique_ptr<Cells> supports, limits;
    if (FAILED(GetSupportBuildingElements(selector, scope, supports)) || !supports) return kSelectorTrail.Fail(9503);
    // The supports are passed on so that they are not computed a second time for the limits.
    if (FAILED(GetLimitBuildingElements(selector, scope, supports.get(), limits)) || !limits)
      return kSelectorTrail.Fail(9504);
    // The output must come in null. A list already there is a failure, and the reset below drops
    // it.
    if (elements) return kSelectorTrail.Fail(9506);
    elements = std::make_unique<Cells>();
    // Supports come before limits in the result. Each part is free of duplicates, but the two are
    // not compared, so a cell in both appears twice.
    for (const Cells* part : {supports.get(), limits.get()})
      for (const QORBaseUnknown_var& cell : *part)
        if (cell) elements->Append(cell);
    return S_OK;
  });
  if (FAILED(result)) elements.reset();
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::GetSupportBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                                                 std::unique_ptr<Cells>& supports) {
  const HRESULT result = kSupportTrail.Guard(9399, [&]() -> HRESULT {
    if (!selector) return kSupportTrail.Fail(9301);
    if (!scope) return kSupportTrail.Fail(9302);
    if (supports) return kSupportTrail.Fail(9303);
    // The climbing searches ask the same selector about one scope after another, so its result is
    // deleted before this scope is queried.
    selector->DeleteResult(1);
    std::unique_ptr<QORRawCollint> orientations;
    const std::unique_ptr<Cells> candidates = selector->GetFollowedBrep(scope, orientations, 0);
    // An empty answer to either query means the selector does not resolve in this scope. This
    // failure is what sends the resolution search on to the parents.
    if (!candidates || candidates->IsEmpty()) return kSupportTrail.Fail(9305);
    const std::unique_ptr<Cells> resolved = selector->GetBrep(scope);
    if (!resolved || resolved->IsEmpty()) return kSupportTrail.Fail(9306);
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    supports = std::make_unique<Cells>();
    for (const QORBaseUnknown_var& candidate : *candidates) {
      if (!CellOf(candidate) || Holds(*supports, candidate)) continue;
      // One resolved cell is enough to keep a candidate. If the edge resolved bounds face F1 but
      // not face F2, F1 is kept as a support and F2 is not.
      const bool rests = std::any_of(resolved->begin(), resolved->end(), [&](const QORBaseUnknown_var& cell) {
        return cell == candidate || BoundsOrIsBoundedBy(cell, candidate, body);
      });
      if (rests) supports->Append(candidate);
    }
    return S_OK;
  });
  if (FAILED(result)) supports.reset();
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::GetLimitBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                                               const Cells* supports, std::unique_ptr<Cells>& limits) {
  const HRESULT result = kLimitTrail.Guard(9499, [&]() -> HRESULT {
    if (!selector) return kLimitTrail.Fail(9401);
    if (!scope) return kLimitTrail.Fail(9402);
    if (limits) return kLimitTrail.Fail(9403);
    std::unique_ptr<Cells> computed;
    // A null supports argument is allowed: they are then computed here, and the local list keeps
    // them alive for as long as the pointer is used.
    if (!supports) {
      if (FAILED(GetSupportBuildingElements(selector, scope, computed)) || !computed) return kLimitTrail.Fail(9405);
      supports = computed.get();
    }
    QORList<QORBrpLocation_var> locations;
    selector->FindBrpLocations(locations, QORReportSelect::LimitLocations);
    Cells candidates;
    for (const QORBrpLocation_var& location : locations) {
      const QORListPtrQORBrpObject nodes = location->Locate(*scope);
      // Each limit location must be found in the scope, and a single missing one fails the call.
      // With no limit locations at all, the limits are an empty list and the call succeeds.
      if (nodes.IsEmpty()) return kLimitTrail.Fail(9407);
      for (QORBrpObject* node : nodes)
        if (node && CellOf(node->GetAssociatedObject(1))) candidates.Append(node->GetAssociatedObject(1));
    }
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    limits = std::make_unique<Cells>();
    for (const QORBaseUnknown_var& candidate : candidates) {
      if (Holds(*limits, candidate)) continue;
      // A limit is kept only if it shares a cell with at least one support; others found at the
      // same locations are dropped.
      const bool bounds = std::any_of(supports->begin(), supports->end(), [&](const QORBaseUnknown_var& support) {
        return support && SharesACell(support, candidate, body);
      });
      if (bounds) limits->Append(candidate);
    }
    return S_OK;
  });
  if (FAILED(result)) limits.reset();
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::FindInitialScopeAndBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                                                          QORBrpScope*& found,
                                                                          std::unique_ptr<Cells>& elements) {
  found = nullptr;
  const HRESULT result = kInitialTrail.Guard(9799, [&]() -> HRESULT {
    if (!selector) return kInitialTrail.Fail(9701);
    if (!scope) return kInitialTrail.Fail(9702);
    std::unique_ptr<Cells> here;
    if (FAILED(GetScopeBuildingElements(selector, scope, here))) return kInitialTrail.Fail(9703);
    // A generated flag of 1 means that one of the cells has its origin in this scope, so there is
    // no reason to climb further.
    int generated = 0;
    if (FAILED(ValidBuildingElements(scope, here.get(), generated))) return kInitialTrail.Fail(9704);
    int succeeded = 0;
    QORBrpScope* parentScope = nullptr;
    std::unique_ptr<Cells> parentElements;
    if (!generated)
      for (QORBrpScope* parent : scope->GetListScopesParents()) {
        if (!parent) return kInitialTrail.Fail(9705);
        QORBrpScope* up = nullptr;
        std::unique_ptr<Cells> upElements;
        // A parent where the search fails is passed over and does not count as a success.
        if (FAILED(FindInitialScopeAndBuildingElements(selector, parent, up, upElements))) continue;
        // Successes are counted, but only the first answer is kept, since it is used only when it
        // remains the only one.
        if (++succeeded == 1) {
          parentScope = up;
          parentElements = std::move(upElements);
        }
      }
    // The climb is followed only when it is unambiguous. With parents P1 and P2, if only P1
    // succeeds its answer is taken; if both or neither succeed, this scope and its own cells are
    // the answer.
    if (succeeded == 1) {
      found = parentScope;
      elements = std::move(parentElements);
    } else {
      found = scope;
      elements = std::move(here);
    }
    return S_OK;
  });
  if (FAILED(result)) {
    found = nullptr;
    elements.reset();
  }
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::FindResolutionScopeAndBuildingElements(QORReportSelect* selector,
                                                                             QORBrpScope* scope, QORBrpScope*& found,
                                                                             std::unique_ptr<Cells>& elements) {
  found = nullptr;
  const HRESULT result = kResolutionTrail.Guard(9699, [&]() -> HRESULT {
    if (!selector) return kResolutionTrail.Fail(9601);
    if (!scope) return kResolutionTrail.Fail(9602);
    std::vector<QORBrpScope*> queue{scope};
    // The queue grows during the loop, so it is walked by index; an iterator could be invalidated
    // by push_back.
    for (std::size_t position = 0; position < queue.size() && position < kMostScopesTried; ++position) {
      QORBrpScope* tried = queue[position];
      if (!tried) return kResolutionTrail.Fail(9603);
      std::unique_ptr<Cells> list;
      // The first scope that resolves wins, and nearer ones are tried first. For a scope S with
      // parents P1 and P2, and G the parent of P1, the order is S, P1, P2, G.
      if (SUCCEEDED(GetScopeBuildingElements(selector, tried, list))) {
        found = tried;
        elements = std::move(list);
        return S_OK;
      }
      for (QORBrpScope* parent : tried->GetListScopesParents()) {
        if (!parent) return kResolutionTrail.Fail(9604);
        // A scope already queued is not added again, so shared parents are tried once and a loop
        // among parents ends.
        if (std::find(queue.begin(), queue.end(), parent) == queue.end()) queue.push_back(parent);
      }
    }
    // Nowhere to be found: a success without scope, with an empty list.
    elements = std::make_unique<Cells>();
    return S_OK;
  });
  if (FAILED(result)) {
    found = nullptr;
    elements.reset();
  }
  return result;
}

HRESULT QORZvrBRepBuildingElementExt::ValidBuildingElements(QORBrpScope* scope, const Cells* elements, int& generated) {
  // Set before any check, so that a failure on a null list or scope also leaves 0.
  generated = 0;
  return kValidTrail.Guard(9899, [&]() -> HRESULT {
    if (!elements) return kValidTrail.Fail(9801);
    if (!scope) return kValidTrail.Fail(9802);
    for (const QORBaseUnknown_var& element : *elements) {
      if (!element) return kValidTrail.Fail(9803);
      QORListPtrQORBrpObject nodes;
      // An element without a node in this scope fails the check. An empty element list passes,
      // with generated left at 0.
      if (scope->FindNodesAssociatedToObject(element, nodes) == 0) return kValidTrail.Fail(9804);
      for (QORBrpObject* node : nodes) {
        if (!node) return kValidTrail.Fail(9805);
        const int type = QORReportGNAccess::GetNodeType(node);
        // Both conditions count: the node must belong to this very scope, not merely be found
        // through it, and its type must lie from 1 to 3.
        if (node->GetScope() == scope && type >= 1 && type <= 3) {
          generated = 1;
          // The first such node settles the question, and the elements after it are not examined.
          return S_OK;
        }
      }
    }
    return S_OK;
  });
}
