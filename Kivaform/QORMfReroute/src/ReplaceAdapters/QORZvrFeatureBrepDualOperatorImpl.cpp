// The dual operator of B-rep features: the building elements of a selector matched on the dual side, the
// selector rewritten with them, and stored into the dual B-rep feature or featurized.

#include "Kivaform/QORMfReroute/QORZvrFeatureBrepDualOperatorImpl.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <string>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIZvrBRepBuildingElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Carries a B-rep feature over to its dual side and leaves the dual feature for GetResult. The
// context and the B-rep feature must be set before Run; a target support is optional. Run takes
// the building elements, finds one dual for each, and rewrites the selector pair by pair. A dual
// is found by following the element's selector to a single node, working out that node's location
// on the dual side, through a copy or through its parents' history, and resolving the location in
// the dual scope. An existing dual feature is updated; otherwise a new one is made.
QOR_REGISTER(QORZvrFeatureBrepDualOperatorImpl)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Creatable()
    .Answers<QORIZviFeatureBrepDualOperator>();

namespace {

constexpr QORTrail kRun{"QORZvrFeatureBrepDualOperatorImpl::Run en echec"};
constexpr QORTrail kDuals{"QORZvrFeatureBrepDualOperatorImpl::FindDualElements en echec"};
constexpr QORTrail kDual{"QORZvrFeatureBrepDualOperatorImpl::FindBEDualElements en echec"};
constexpr QORTrail kLocation{"QORZvrFeatureBrepDualOperatorImpl::FindBEDualLocation en echec"};
constexpr QORTrail kCreate{"QORZvrFeatureBrepDualOperatorImpl::CreateModifyFB en echec"};

/// The building elements that the B-rep feature's initial selector is made of.
constexpr unsigned kBuildingElementsOfInitialScope = QORIZvrBRepBuildingElement::InitialScope;
/// Node kinds that name no feature of their own: their location keeps the number it has.
constexpr int kNodeKindMask = 0x18;
// The mask keeps two bits of the node type: 0x09 gives 8 and matches, while 0x18 gives 0x18 and
// 0x01 gives 0, which do not.
constexpr int kNodeKindWithoutFeature = 8;

using QORMfFamilyErrors::IsFamilyError;

/// A selector lent by its owner, given back to it on every path.
struct LentSelector {
  // One of the two owners is used per loan: access for an element's selector, brep for a B-rep
  // feature's. Both must stay declared above selector, because C++ destroys members in reverse
  // order and the selector has to go back while its owner is still held.
  QORIBRepAccessPriv_var access;
  QORIMfBRep_var brep;
  // Given back before the owners above are let go.
  QORZvrHandedSelector selector;
};

/// Lends the selector of an element's private access: 0 or the breadcrumb of what is missing.
int LendAccessSelector(const QORIBRepAccess_var& element, LentSelector& lent, int noElement, int noPrivate,
                       int noSelector) {
  if (!element) return noElement;
  lent.access = As<QORIBRepAccessPriv>(element);
  if (!lent.access) return noPrivate;
  lent.selector.Hold(*lent.access, lent.access->GetSelector());
  return lent.selector ? 0 : noSelector;
}

QORISpecObject_var Spec(const QORBaseUnknown_var& object) {
  return object ? As<QORISpecObject>(object) : QORISpecObject_var();
}
QORIZviMechanicalFeature_var Mechanical(const QORBaseUnknown_var& object) {
  return object ? As<QORIZviMechanicalFeature>(object) : QORIZviMechanicalFeature_var();
}

/// The label with every item that names what `from` names replaced by `to`; `replaced` tells whether one was.
QORGNLabel ReplaceItems(const QORGNLabel& label, const QORGNLabel& from, const QORGNLabel& to, bool& replaced) {
  // A match is replaced whole, and its children are not visited. from must already be canonical,
  // since only the other side is made canonical here. Example: A(B, C(B)) with B replaced by D
  // gives A(D, C(D)) and sets replaced. The flag is not cleared here, so the caller has to start
  // it at false.
  if (label.Canonical() == from) {
    replaced = true;
    return to;
  }
  QORGNLabel copy(label.GetType(), label.GetContent(), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren()) copy.Add(ReplaceItems(child, from, to, replaced));
  return copy;
}

/// The location with the history that `from` names rewritten as `to` names it; null when it names none.
QORBrpLocation_var ReplaceForReroute(const QORBrpLocation& location, const QORBrpLocation& from,
                                     const QORBrpLocation& to) {
  bool replaced = false;
  QORGNLabel label = ReplaceItems(location.GetLabel(), from.GetLabel().Canonical(), to.GetLabel(), replaced);
  return replaced ? QORMake<QORBrpLocation>(std::move(label)) : QORBrpLocation_var();
}

/// The location as made by the feature of that number.
QORBrpLocation_var WithSpecId(const QORBrpLocation& location, std::uint32_t number) {
  // Only the root's content changes, to the number as text, so 42 gives "42". Type, mode and
  // children stay, and with them the history of the parents.
  const QORGNLabel& label = location.GetLabel();
  QORGNLabel renumbered(label.GetType(), std::to_string(number), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren()) renumbered.Add(child);
  return QORMake<QORBrpLocation>(std::move(renumbered));
}

/// The functional face whose history the location tells.
QORReportSelect_var FunctionalSurfaceOn(const QORBrpLocation& location) {
  const QORGNLabel& label = location.GetLabel();
  QORGNLabel functional(QORReportFsur::kLabelType, label.GetContent(), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren()) functional.Add(child);
  return QORReportSelect::FromLabel(functional);
}

/// The first of the scopes that lists the node; 0 or the breadcrumb.
int ParentScopeOf(const QORListPtrQORBrpScope& scopes, const QORBrpObject* node, QORBrpScope*& found) {
  // Scopes are tried in list order and the first hit wins. A null scope met before a hit gives
  // 9433, and a node that no scope lists gives 9434.
  found = nullptr;
  for (QORBrpScope* scope : scopes) {
    if (!scope) return 9433;
    if (scope->LocateMyNode(node)) {
      found = scope;
      return 0;
    }
  }
  return 9434;
}

/// The current selector rewritten with the dual of one building element: `Reroute` of what the element's
/// selector names, or the dual's selector itself when the current selector names the element as it stands.
QORReportSelect_var RewriteWith(const QORReportSelect& current, const QORReportSelect& element,
                                const QORReportSelect& dual, QORBrpGraph* graph) {
  // A null handle tells the caller that neither way worked. The dual is duplicated because it is
  // on loan and goes back to its owner when the caller's LentSelector ends.
  if (QORReportSelect_var rerouted = current.Reroute(element, dual, graph)) return rerouted;
  if (current.GetLabelTree().Canonical() == element.GetLabelTree().Canonical()) return dual.Duplicate();
  return {};
}

}  // namespace

// ---- Inputs and result ------------------------------------------------------------------------------------

HRESULT QORZvrFeatureBrepDualOperatorImpl::SetDualContext(const QORIZviMechanicalFeature_var& context) {
  // The value is stored even when it is null, so a null call clears the input as well as returning
  // E_FAIL, and a later Run stops with 9102.
  context_ = context;
  return context ? S_OK : E_FAIL;
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::SetFeatureBRep(const QORIZviMechanicalFeature_var& brepFeature) {
  brepFeature_ = brepFeature;
  return brepFeature ? S_OK : E_FAIL;
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::SetTargetSupport(const QORBaseUnknown_var& support) {
  // A null support returns E_FAIL but also puts TargetSupport back to choosing by itself.
  targetSupport_ = support;
  return support ? S_OK : E_FAIL;
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::GetResult(QORIZviMechanicalFeature_var& result) {
  // S_OK is returned even when no result is held, so the handle itself has to be tested.
  result = result_;
  return S_OK;
}

// ---- The run ----------------------------------------------------------------------------------------------

HRESULT QORZvrFeatureBrepDualOperatorImpl::Run() {
  try {
    if (!Mechanical(brepFeature_) || !As<QORIMfBRep>(brepFeature_)) return kRun.Fail(9101);
    if (!context_) return kRun.Fail(9102);
    const auto building = As<QORIZvrBRepBuildingElement>(brepFeature_);
    if (!building) return kRun.Fail(9103);
    QORIZviMechanicalFeature_var buildingFeature;
    QORListValQORIBRepAccess_var elements, duals;
    if (FAILED(building->GetBuildingElements(kBuildingElementsOfInitialScope, QORISpecObject_var(), buildingFeature,
                                             elements)))
      return kRun.Fail(9104);
    if (FAILED(FindDualElements(elements, duals))) return kRun.Fail(9105);
    if (FAILED(CreateModifyFB(elements, duals))) return kRun.Fail(9106);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Errors that IsFamilyError recognises become a breadcrumb and a failed result; others are
    // thrown on to the caller. The steps below follow the same pattern with their own codes.
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return kRun.Fail(9199);
  }
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::FindDualElements(const QORListValQORIBRepAccess_var& elements,
                                                            QORListValQORIBRepAccess_var& duals) {
  // All or nothing: there is one dual per element, in the same order, and a failure empties the
  // list. CreateModifyFB depends on this, as it pairs elements and duals by index.
  duals.RemoveAll();
  const auto fail = [&](int code) {
    duals.RemoveAll();
    return kDuals.Fail(code);
  };
  try {
    for (const QORIBRepAccess_var& element : elements) {
      if (!element) return fail(9201);
      QORIBRepAccess_var dual;
      if (FAILED(FindBEDualElements(element, dual))) return fail(9202);
      if (!dual) return fail(9203);
      duals.Append(dual);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return fail(9299);
  }
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::FindBEDualElements(const QORIBRepAccess_var& element,
                                                              QORIBRepAccess_var& dual) {
  dual = {};
  try {
    LentSelector lent;
    if (const int missing = LendAccessSelector(element, lent, 9301, 9302, 9303)) return kDual.Fail(missing);
    const QORISpecObject_var feature = element->GetFeature();
    if (!feature) return kDual.Fail(9304);
    QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
    if (!scope) return kDual.Fail(9306);
    std::unique_ptr<QORRawCollint> cards;
    const std::unique_ptr<QORListPtrQORBrpObject> nodes = lent.selector->GetFollowedNodes(scope, cards);
    if (!nodes || nodes->IsEmpty()) return kDual.Fail(9307);
    // The element must lead to exactly one node. With two the dual would be ambiguous, so 9308 is
    // reported instead of one being picked.
    if (nodes->Size() != 1) return kDual.Fail(9308);
    QORBrpObject* node = (*nodes)[1];
    if (!node) return kDual.Fail(9309);
    QORBrpScope* dualScope = nullptr;
    QORBrpLocation_var dualLocation;
    if (FAILED(FindBEDualLocation(scope, node, dualScope, dualLocation)) || !dualLocation) return kDual.Fail(9310);
    const QORReportSelect_var surface = FunctionalSurfaceOn(*dualLocation);
    if (!surface) return kDual.Fail(9311);
    // FindBEDualLocation can succeed with a location but no scope, for instance when no dual
    // feature is known and the node has several fathers. The surface cannot be resolved without a
    // scope, so that is an error here.
    if (!dualScope) return kDual.Fail(9312);
    dual = QORMfRerouteAggregate::ResolveSelectorInScope(surface.Get(), dualScope);
    return dual ? S_OK : kDual.Fail(9313);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    dual = {};
    return kDual.Fail(9399);
  }
}

// ---- Dual locations ---------------------------------------------------------------------------------------

int QORZvrFeatureBrepDualOperatorImpl::DualOf(const QORIZviMechanicalFeature_var& nodeFeature,
                                              const QORIZviMechanicalFeature_var& scopeFeature,
                                              QORIZviMechanicalFeature_var& dual, int& copy) {
  // A return of 0 with a null dual means that the finder knows none. This is no error; copy is
  // then 0, which sends the caller to the parents' history. The node's feature is asked before the
  // scope's, and IsCopy is asked about the same feature that gave the dual.
  dual = {};
  copy = 0;
  const auto finder = As<QORIZviFeatureDualFinder>(context_);
  if (!finder) {
    // The context is the dual of every feature met, and a copy of it.
    dual = Mechanical(context_);
    if (!dual) return 9405;
    copy = 1;
    return 0;
  }
  finder->GetDualFeature(nodeFeature, dual);
  if (dual) return FAILED(finder->IsCopy(nodeFeature, copy)) ? 9415 : 0;
  finder->GetDualFeature(scopeFeature, dual);
  if (dual) return FAILED(finder->IsCopy(scopeFeature, copy)) ? 9412 : 0;
  return 0;
}

// Two ways lead to the dual location. For a copy, the node's counterpart is looked up in the
// copy's scope and its location taken. Otherwise DualLocationFromParents rewrites the node's own
// location and calls back here for the fathers. A failing return leaves both outputs null, so the
// recursion can test them without looking at the result.
HRESULT QORZvrFeatureBrepDualOperatorImpl::FindBEDualLocation(QORBrpScope* scope, QORBrpObject* node,
                                                              QORBrpScope*& dualScope,
                                                              QORBrpLocation_var& dualLocation) {
  dualScope = nullptr;
  dualLocation = {};
  const auto fail = [&](int code) {
    dualScope = nullptr;
    dualLocation = {};
    return kLocation.Fail(code);
  };
  try {
    if (!node || !scope) return fail(9401);
    QORBrpScope* nodeScope = node->GetScope();
    if (!nodeScope) return fail(9402);
    const auto nodeFeature = Mechanical(QORMfBRepServices::FindFeature(nodeScope, 0));
    if (!nodeFeature) return fail(9403);
    const auto scopeFeature = Mechanical(QORMfBRepServices::FindFeature(scope, 0));
    if (!scopeFeature) return fail(9404);
    QORIZviMechanicalFeature_var dual;
    int copy = 0;
    if (const int failed = DualOf(nodeFeature, scopeFeature, dual, copy)) return fail(failed);
    if (copy != 1) {
      if (const int failed = DualLocationFromParents(scope, node, dual, dualScope, dualLocation)) return fail(failed);
      return S_OK;
    }
    QORBrpScope* copyScope = ScopeOf(dual);
    if (!copyScope) return fail(9421);
    QORListPtrQORBrpObject corresponding;
    scope->FindCorrespNodesInCopy(node, copyScope, corresponding);
    // Several counterparts may come back; the first is taken and must not be null.
    if (corresponding.IsEmpty()) return fail(9423);
    if (!corresponding[1]) return fail(9424);
    dualScope = copyScope;
    dualLocation = QORBrpLocation::OfNode(corresponding[1], 2);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return fail(9499);
  }
}

// Starts from the node's own location and swaps each father's part for that father's dual.
// Example: N(P1, P2), where P1 has the dual Q1 and P2 has none, becomes N(Q1, P2); the root then
// gets the dual feature's number if the node names a feature. A node without fathers skips the
// loop, which ends the recursion.
int QORZvrFeatureBrepDualOperatorImpl::DualLocationFromParents(QORBrpScope* scope, QORBrpObject* node,
                                                               const QORIZviMechanicalFeature_var& dual,
                                                               QORBrpScope*& dualScope, QORBrpLocation_var& location) {
  location = QORBrpLocation::OfNode(node, 2);
  if (!location) return 9431;
  const QORListPtrQORBrpScope parentScopes = scope->GetListScopesParents();
  QORBrpScope* foundByParent = nullptr;
  for (QORBrpObject* parent : node->GetFathers()) {
    if (!parent) return 9432;
    QORBrpScope* parentScope = nullptr;
    if (const int missing = ParentScopeOf(parentScopes, parent, parentScope)) return missing;
    const QORBrpLocation_var parentLocation = QORBrpLocation::OfNode(parent, 2);
    if (!parentLocation) return 9435;
    // A parent whose dual cannot be told leaves its part of the history as it was.
    QORBrpLocation_var parentDual;
    // On failure parentDual and foundByParent both come back null. The next father overwrites
    // foundByParent, so below it means something only when there is a single father.
    FindBEDualLocation(parentScope, parent, foundByParent, parentDual);
    if (location && parentDual)
      if (QORBrpLocation_var replaced = ReplaceForReroute(*location, *parentLocation, *parentDual)) location = replaced;
  }
  if ((node->GetNodeType() & kNodeKindMask) != kNodeKindWithoutFeature) {
    // A node that names a feature needs a dual to take the number from; without one its location
    // would still name the original feature.
    if (!dual) return 9437;
    location = WithSpecId(*location, QORMfBRepServices::GetDiezele(dual));
  }
  if (dual) {
    dualScope = ScopeOf(dual);
    return dualScope ? 0 : 9438;
  }
  // With no dual feature the scope can only come from the parents. One father gives a clear
  // answer, while several could lead to different scopes, so null is returned with code 0. The
  // recursion needs just the location and goes on; FindBEDualElements refuses the missing scope
  // with 9312.
  dualScope = node->GetFathers().size() == 1 ? foundByParent : nullptr;
  return 0;
}

// ---- The dual B-rep feature -------------------------------------------------------------------------------

QORISpecObject_var QORZvrFeatureBrepDualOperatorImpl::TargetSupport(const QORIZviFeatureDualFinder_var& finder,
                                                                    const QORIMfBRep_var& brep) {
  // The sources in order of priority are the support set by the caller, the dual of the present
  // support, and the context. A support that was set but is neither a feature nor an attribute
  // pointing to one gives null, not the next source, and CreateModifyFB then fails with 9513.
  if (targetSupport_) {
    if (const auto feature = Spec(targetSupport_)) return feature;
    const auto attribute = As<QORISpecAttribute>(targetSupport_);
    return attribute ? Spec(attribute->GetObject()) : QORISpecObject_var();
  }
  if (finder) {
    QORIZviMechanicalFeature_var dual;
    const QORISpecObject_var support = brep->GetSupport();
    if (support) finder->GetDualFeature(Mechanical(support), dual);
    if (dual) return Spec(dual);
  }
  return Spec(context_);
}

HRESULT QORZvrFeatureBrepDualOperatorImpl::CreateModifyFB(const QORListValQORIBRepAccess_var& elements,
                                                          const QORListValQORIBRepAccess_var& duals) {
  try {
    const auto brep = As<QORIMfBRep>(brepFeature_);
    if (!brep) return kCreate.Fail(9501);
    const QORBaseUnknown_var brepObject = brepFeature_;
    QORBrpGraph* graph = QORMfGNServices::GetGraph(brepObject);
    if (!graph) return kCreate.Fail(9503);
    const QORIContainer_var container = Spec(brepObject)->GetFeatContainer();
    if (!container) return kCreate.Fail(9504);
    const QORBaseUnknown_var contextObject = context_;
    if (!Spec(contextObject)) return kCreate.Fail(9505);
    if (!QORMfGNServices::GetGraph(contextObject)) return kCreate.Fail(9506);
    if (!Spec(contextObject)->GetFeatContainer()) return kCreate.Fail(9507);
    const auto finder = As<QORIZviFeatureDualFinder>(context_);

    QORIMfBRep_var existing;
    QORISpecObject_var target;
    if (finder) {
      QORIZviMechanicalFeature_var dual;
      finder->GetDualFeature(brepFeature_, dual);
      existing = dual ? As<QORIMfBRep>(dual) : QORIMfBRep_var();
      // The support of an existing dual comes first, even before one given to SetTargetSupport;
      // TargetSupport is asked only when this leaves the target empty.
      if (existing) target = existing->GetSupport();
    }
    if (!target) target = TargetSupport(finder, brep);
    if (!target) return kCreate.Fail(9513);

    if (!As<QORIMfBRepPriv>(brep)) return kCreate.Fail(9521);
    LentSelector current;
    current.brep = brep;
    current.selector.Hold(*current.brep, current.brep->GetSelector());
    if (!current.selector) return kCreate.Fail(9522);
    QORReportSelect_var rewritten = current.selector.Handle();
    // Each pass works on the result of the last. A selector naming E1 and E2, with the duals D1
    // and D2, names D1 and E2 after the first pass and D1 and D2 after the second. The loans are
    // declared inside the loop body, so both selectors go back to their owners at the end of each
    // pass.
    for (int index = 1; index <= elements.Size() && index <= duals.Size(); ++index) {
      if (!rewritten) return kCreate.Fail(9523);
      LentSelector element, dual;
      if (const int missing = LendAccessSelector(elements[index], element, 9524, 9525, 9526))
        return kCreate.Fail(missing);
      if (const int missing = LendAccessSelector(duals[index], dual, 9527, 9528, 9529)) return kCreate.Fail(missing);
      rewritten = RewriteWith(*rewritten, *element.selector, *dual.selector, graph);
      if (!rewritten) return kCreate.Fail(9530);
    }
    if (!rewritten) return kCreate.Fail(9531);
    // A negative result is a failure; zero and positive ones let the work go on.
    if (rewritten->ZipSelector(0) < 0) return kCreate.Fail(9541);

    if (existing) {
      // An existing dual is changed in place instead of getting a second one beside it. The label
      // for the rewritten selector comes from the original feature's container, while the support
      // is the target on the dual side.
      const QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(rewritten.Get(), container);
      if (!label) return kCreate.Fail(9546);
      if (!As<QORIMfBRepPriv>(existing)) return kCreate.Fail(9547);
      existing->SetSpecLabel(label);
      existing->SetSupport(target);
      result_ = Mechanical(existing);
      return result_ ? S_OK : kCreate.Fail(9548);
    }
    // With no dual yet, the selector is resolved to an element in the target's scope, and that
    // element is turned into a new feature on the target.
    QORBrpScope* targetScope = QORMfGNServices::GetScope(target, nullptr, 0);
    if (!targetScope) return kCreate.Fail(9542);
    const QORIBRepAccess_var access = QORMfRerouteAggregate::ResolveSelectorInScope(rewritten.Get(), targetScope);
    if (!access) return kCreate.Fail(9543);
    const auto featurize = As<QORIFeaturize>(access);
    if (!featurize) return kCreate.Fail(9544);
    const QORISpecObject_var made = featurize->FeaturizeR(target);
    const auto madeFeature = made ? Mechanical(made) : QORIZviMechanicalFeature_var();
    // The new feature must be both mechanical and a B-rep feature before it is stored, so a
    // failure on this path leaves result_ as it was.
    if (!madeFeature || !As<QORIMfBRep>(made)) return kCreate.Fail(9545);
    result_ = madeFeature;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return kCreate.Fail(9599);
  }
}
