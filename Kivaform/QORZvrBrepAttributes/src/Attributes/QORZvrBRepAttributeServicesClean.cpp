// The check and clean of colour and attribute B-rep features: a feature that no longer designates a node
// of its father's current scope would give a face a colour or attribute it does not own, and is removed.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kColourKey = "FeatureForColor";
constexpr const char* kAttributeKey = "FeatureForAttributes";
constexpr int kColourManager = 0;
constexpr int kAttributeManager = 1;
/// Views in which the managers resolve colour and attribute features.
constexpr int kColourViews = 2;
constexpr int kAttributeViews = 1;
constexpr int kResetAction = 2;
constexpr int kContainerMode = 2;
constexpr int kImpactMode = 1;

// Both the interface and one of the two keys are needed, so other B-rep features are never
// collected for removal. Callers filter with this before the check, because a feature without
// either key designates nothing there and would be judged invalid.
bool IsColourOrAttributeFeature(const QORBaseUnknown_var& object) {
  return As<QORIMfBRep>(object) && (HasProperty(object, kColourKey) || HasProperty(object, kAttributeKey));
}

/// Appends the colour and attribute features among the descendants of `feature`.
void AppendFeaturesOnDescendants(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& candidates) {
  if (const auto descendants = As<QORIDescendants>(feature))
    for (const QORISpecObject_var& child : descendants->GetAllChildren(QORIMfBRep::InterfaceName()))
      if (IsColourOrAttributeFeature(QORBaseUnknown_var(child))) candidates.Append(QORBaseUnknown_var(child));
}

/// Whether a colour or attribute feature lies among the descendants that AppendFeaturesOnDescendants lists,
/// walked as their fathers list them and stopping at the first one. A father with families lists its
/// components, each after its own descendants; any other father lists its "_FtrList" tree.
bool HasFeatureOnDescendants(const QORISpecObject_var& father) {
  // Components are passed in without a test, so the recursion ends here on a null one.
  if (!father) return false;
  if (As<QORINewDescendants>(father)) {
    for (const QORISpecObject_var& component : father->ListComponents(QORBaseUnknown::InterfaceName()))
      if (IsColourOrAttributeFeature(QORBaseUnknown_var(component)) || HasFeatureOnDescendants(component)) return true;
    return false;
  }
  if (const auto descendants = As<QORIDescendants>(father))
    for (const QORISpecObject_var& child : descendants->GetAllChildren(QORIMfBRep::InterfaceName()))
      if (IsColourOrAttributeFeature(QORBaseUnknown_var(child))) return true;
  return false;
}

/// The scope in which the features under `owner` are resolved: its delegation's, else that of its
/// result-out feature. `delegated` false skips the delegation.
QORBrpScope* ResolutionScope(const QORISpecObject_var& owner, bool delegated) {
  if (!owner) return nullptr;
  if (delegated)
    if (const auto delegation = As<QORIZviVisPropertiesDelegation>(owner)) {
      QORBrpScope* scope = nullptr;
      if (delegation->GetScopeForColorBRepFeatureResolution(scope) == S_OK && scope) return scope;
    }
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(owner, 0);
  return resultOut ? QORZvlGNServices::GetScope(QORBaseUnknown_var(resultOut), nullptr, 0) : nullptr;
}

/// The two managers of one check, made from an object of the part.
struct Managers {
  // A manager that could not be made stays null, and Designates then finds no node for features of
  // that kind.
  explicit Managers(const QORBaseUnknown_var& object) {
    QORZvrMakeAttributeManager(object, kColourManager, colour);
    QORZvrMakeAttributeManager(object, kAttributeManager, attribute);
  }
  /// Whether a node that the candidate designates lies in the scope.
  bool Designates(const QORBaseUnknown_var& candidate, QORBrpScope* scope) const {
    QORListPtrQORBrpObject nodes;
    HRESULT found = E_FAIL;
    if (HasProperty(candidate, kColourKey)) {
      if (colour) found = colour->GetNodesOfBRepFeature(As<QORIMfBRep>(candidate), nodes, kColourViews);
    } else if (HasProperty(candidate, kAttributeKey)) {
      if (attribute) found = attribute->GetNodesOfBRepFeature(As<QORIMfBRep>(candidate), nodes, kAttributeViews);
    }
    if (FAILED(found)) return false;
    for (QORBrpObject* node : nodes)
      if (node && scope->Holds(node)) return true;
    return false;
  }
  QORIZviFtrBRepManagerForZVD_var colour;
  QORIZviFtrBRepManagerForZVD_var attribute;
};

// Skipped is not Valid: the candidate could not be judged. Callers act on Invalid alone, so a
// skipped candidate is kept.
enum class Validity { Valid, Invalid, Skipped };

/// The data-model rule for one candidate whose scope comes from its father.
Validity CheckWithFather(const QORBaseUnknown_var& candidate, const Managers& managers, bool delegated) {
  const auto spec = As<QORISpecObject>(candidate);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (!father) return Validity::Invalid;
  // Tested before the scope: an inactive father may have none for the moment, and its features
  // would then be removed although they can serve again once it is active.
  if (IsInactive(QORBaseUnknown_var(father))) return Validity::Skipped;
  QORBrpScope* scope = ResolutionScope(father, delegated);
  if (!scope) return Validity::Invalid;
  return managers.Designates(candidate, scope) ? Validity::Valid : Validity::Invalid;
}

/// Removes the features through their container, then tells the object that it changed.
void RemoveAll(const QORIContainer_var& container, QORListValQORBaseUnknown_var& doomed,
               const QORBaseUnknown_var& modified) {
  // With nothing to remove the object is not told of a change either.
  if (doomed.IsEmpty()) return;
  if (const auto removal = As<QORICutAndPastable>(container)) {
    QORListValQORBaseUnknown_var boundary;
    // The container works out the boundary from the features to remove, and it is this boundary
    // that is removed, not the list itself.
    removal->BoundaryRemove(boundary, doomed, nullptr);
    removal->Remove(boundary, nullptr);
  }
  // The list comes back empty even if the container could not remove anything, so the caller must
  // not read it afterwards.
  doomed.RemoveAll();
  if (!modified) return;
  if (const auto events = As<QORIModelEvents>(modified)) {
    // The event is sent after the removal, so that whoever receives it finds the new state.
    QORModify modify(modified->GetImpl(0), QORBaseUnknown::IID(), 1);
    events->Dispatch(modify);
  }
}

/// The candidates checked (or all, without check), removed together.
void CheckAndRemove(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& candidates, int noCheck) {
  if (candidates.IsEmpty()) return;
  QORListValQORBaseUnknown_var invalid;
  if (noCheck == 0)
    QORZvrBRepAttributeServices::CheckBrepFeature(QORISpecObject_var(), candidates, invalid);
  else
    invalid = candidates;
  candidates.RemoveAll();
  RemoveAll(ContainerOf(feature), invalid, QORBaseUnknown_var(feature));
}

}  // namespace

// With a feature given, all candidates are checked in its scope; without one, each is checked in
// that of its father. The answer is in `invalid`, the result being S_OK in every case. That list
// is emptied before the candidates are read, so the two must not be the same object.
HRESULT QORZvrBRepAttributeServices::CheckBrepFeature(const QORISpecObject_var& feature,
                                                      const QORListValQORBaseUnknown_var& candidates,
                                                      QORListValQORBaseUnknown_var& invalid) {
  invalid.RemoveAll();
  if (candidates.IsEmpty()) return S_OK;
  QORBrpScope* givenScope = feature ? ResolutionScope(feature, true) : nullptr;
  // The first candidate serves to make the managers used for all of them.
  const Managers managers(candidates[1]);
  for (const QORBaseUnknown_var& candidate : candidates) {
    if (!As<QORIMfBRep>(candidate)) {
      invalid.Append(candidate);
      continue;
    }
    // Stays Invalid when a feature is given but has no scope, so every candidate is then reported.
    Validity validity = Validity::Invalid;
    if (!feature)
      validity = CheckWithFather(candidate, managers, true);
    else if (givenScope)
      validity = managers.Designates(candidate, givenScope) ? Validity::Valid : Validity::Invalid;
    if (validity == Validity::Invalid) invalid.Append(candidate);
  }
  return S_OK;
}

// Removes colour features held by parents that come before the father of `brep` in the parent list
// of the access. The manager has to hold that access already when this is called.
HRESULT QORZvrBRepAttributeServices::CheckForInvalidBrepFeature(const QORIMfBRep_var& brep,
                                                                QORIZviFtrBRepManagerForZVD* manager) {
  // With the check switched off the arguments are not even looked at.
  if (!QORZvrLevelManagerCommon::ZVR_CHECK_BREPFEATURE()) return S_OK;
  QORIBRepAccess_var access;
  if (manager) manager->GetBRepAccess(access);
  if (!manager || !access || !brep) return E_INVALIDARG;
  const QORISpecObject_var father = As<QORISpecObject>(brep)->GetFather();
  if (!father) return S_OK;
  QORZvrNodesAndFeatureList list;
  FindParents(access, list, kAttributes);
  const int fatherPosition = list.LocateFeature(father);
  QORListValQORBaseUnknown_var doomed;
  // A father at position 3 has positions 1 and 2 examined; a father missing from the list has
  // position 0 and the loop does not run.
  for (int position = 1; position < fatherPosition; ++position) {
    const QORZvrNodesAndFeature* entry = list.Get(position);
    if (!entry || !entry->feature || IsInactive(QORBaseUnknown_var(entry->feature)) ||
        entry->TestFlag(QORZvrNodesAndFeature::HasBRepFeatures) != S_OK)
      continue;
    QORIMfBRep_var older;
    if (FAILED(manager->FindBRepFeature(entry->feature, older, kColours)) || !older) continue;
    doomed.Append(QORBaseUnknown_var(older));
    if (QORZvrColorOnNodeServices::COLORS_ON_NODES(father)) {
      unsigned int owner = 0;
      unsigned short priority = 0;
      // The reset is sent while the older feature still exists; the removal follows after the
      // loop.
      QORZvrColorOnFeatureServices::Dispatch(QORBaseUnknown_var(older), kResetAction,
                                             static_cast<QORVisPropertyType>(11), QORVisPropertiesValues(), owner,
                                             priority, 0, QORIZvrColorOnContextServices::GPUpdateContext{});
    }
  }
  list.Clear();
  // The null object means that no change event is sent for this removal.
  RemoveAll(ContainerOf(father), doomed, QORBaseUnknown_var());
  return S_OK;
}

// Checks the colour and attribute features in the part's container and removes the invalid ones
// together. S_FALSE means that the graph has no bridge for the scope and that nothing was checked.
HRESULT QORZvrBRepAttributeServices::CleanPart(const QORISpecObject_var& part) {
  QORBrpScope* scope = part ? QORZvlGNServices::GetScope(QORBaseUnknown_var(part), nullptr, 0) : nullptr;
  if (!scope) return E_FAIL;
  if (scope->GetGraph() && !scope->GetGraph()->GetBridge(scope, 1)) return S_FALSE;
  const QORIContainer_var container = ContainerOf(part);
  if (!container) return S_OK;
  const Managers managers{QORBaseUnknown_var(part)};
  QORListValQORBaseUnknown_var doomed;
  // The invalid members are collected first and removed after the loop, so the container does not
  // change while its members are being checked. The delegation is skipped here: each father is
  // resolved by its result-out feature.
  for (const QORBaseUnknown_var& member : container->ListMembers(QORIMfBRep::InterfaceName()))
    if (IsColourOrAttributeFeature(member) && CheckWithFather(member, managers, false) == Validity::Invalid)
      doomed.Append(member);
  RemoveAll(container, doomed, QORBaseUnknown_var(part));
  return S_OK;
}

// Mode 2 takes the features of the whole container, and any other mode those under the feature.
// Mode 1 adds a second pass over the impacted features. With `noCheck` set in mode 2, all colour
// and attribute features of the container go, not just those of this feature.
HRESULT QORZvrBRepAttributeServices::Clean_FB_on_Feature(const QORISpecObject_var& feature, int mode, int noCheck) {
  if (!feature) return E_FAIL;
  const QORIContainer_var container = ContainerOf(feature);
  QORListValQORBaseUnknown_var candidates;
  if (mode == kContainerMode) {
    if (container)
      for (const QORBaseUnknown_var& member : container->ListMembers(QORIMfBRep::InterfaceName()))
        if (IsColourOrAttributeFeature(member)) candidates.Append(member);
  } else {
    AppendFeaturesOnDescendants(feature, candidates);
  }
  CheckAndRemove(feature, candidates, noCheck);
  if (mode == kImpactMode) {
    QORListValQORBaseUnknown_var impacted;
    // The impact is analysed after the first removal, so it works on what that pass has left.
    QORMfRerouteUtils::BRepListAnalyseImpact(feature, impacted);
    for (const QORBaseUnknown_var& brep : impacted)
      if (IsColourOrAttributeFeature(brep)) candidates.Append(brep);
    CheckAndRemove(feature, candidates, noCheck);
  }
  return S_OK;
}

// Tells whether there is anything under the feature without building the list; a null feature
// gives false.
bool QORZvrBRepAttributeServices::Has_FB_on_Feature(const QORISpecObject_var& feature) {
  return HasFeatureOnDescendants(feature);
}
