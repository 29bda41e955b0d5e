// Targets and names: a group's entry for a target, clashing names, repeated targets, and the making of the
// model's features and of transient targets.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QOROsmSUHandler.h"
#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

namespace {

/// Whether the target has a side; false when it cannot be told.
bool HasSide(const QORIZviSymbolicGroupTarget_var& target) {
  bool hasSide = false;
  return target && SUCCEEDED(target->HasSide(hasSide)) && hasSide;
}

/// The names of the direct child groups of a group or a set; false when one cannot be read or is empty.
bool ChildNames(const QORBaseUnknown_var& owner, QORListValQORUnicodeString& names) {
  for (const QORIZviSymbolicGroup_var& child : ChildGroupsOf(owner)) {
    QORUnicodeString name;
    if (FAILED(child->GetName(name))) return false;
    names.Append(name);
  }
  return true;
}

/// The symbolic-group access of the part whose container holds the feature.
QORIZviPartAccess_var PartAccessOf(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  const QORIPrtContainer_var partContainer = As<QORIPrtContainer>(container);
  return partContainer ? As<QORIZviPartAccess>(partContainer->GetPart()) : QORIZviPartAccess_var();
}

}  // namespace

QORIZviSymbolicGroupTarget_var QORZvrSymbolicGroupServices::ElementOf(const QORIZviSymbolicGroupTarget_var& target) {
  const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(target);
  if (!withSide) return target;
  QORIZviSymbolicGroupTarget_var element;
  withSide->GetTargetElement(element);
  return element;
}

HRESULT QORZvrSymbolicGroupServices::RetrieveDirectTargetPointedBySG(const QORIZviSymbolicGroup_var& group,
                                                                     const QORIZviSymbolicGroupTarget_var& target,
                                                                     unsigned char compareSides,
                                                                     QORIZviSymbolicGroupTarget_var& entry) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveDirectTargetPointedBySG"};
  entry = {};
  if (!group || !target) return trail.Fail(1001);
  QORListValQORIZviSymbolicGroupTarget_var direct;
  if (FAILED(group->GetGroupDirectTargets(direct))) return trail.Fail(1002);
  if (direct.Size() == 0) return S_FALSE;
  const bool sided = HasSide(target);
  const QORIZviSymbolicGroupTarget_var element = ElementOf(target);
  if (!element) return trail.Fail(1003);
  QORIZviSymbolicGroupTarget_var side;
  if (compareSides && sided && !(side = SideOf(target))) return trail.Fail(1004);
  for (const QORIZviSymbolicGroupTarget_var& candidate : direct) {
    if (compareSides && HasSide(candidate) != sided) continue;
    if (As<QORIZviSymbolicGroupTargetWithSide>(candidate)) {
      if (!(ElementOf(candidate) == element)) continue;
      if (compareSides && sided && !(SideOf(candidate) == side)) continue;
    } else if (!(candidate == element)) {
      continue;
    }
    entry = candidate;
    return S_OK;
  }
  return S_FALSE;
}

HRESULT QORZvrSymbolicGroupServices::IsThereSGWithSameNameDirectUnderSG(
    const QORIZviSymbolicGroup_var& group, const QORListValQORIZviSymbolicGroup_var& groups, unsigned char& found,
    QORListValQORIZviSymbolicGroup_var& clashing) {
  return IsThereSGWithSameNameDirectlyAggregated0(group, groups, found, clashing);
}

HRESULT QORZvrSymbolicGroupServices::IsThereSGWithSameNameDirectUnderSGSet(
    const QORIZviSymbolicGroupSet_var& set, const QORListValQORIZviSymbolicGroup_var& groups, unsigned char& found,
    QORListValQORIZviSymbolicGroup_var& clashing) {
  return IsThereSGWithSameNameDirectlyAggregated0(set, groups, found, clashing);
}

HRESULT QORZvrSymbolicGroupServices::IsThereSGWithSameNameDirectlyAggregated0(
    const QORBaseUnknown_var& owner, const QORListValQORIZviSymbolicGroup_var& groups, unsigned char& found,
    QORListValQORIZviSymbolicGroup_var& clashing) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::IsThereSGWithSameNameDirectlyAggregated0"};
  if ((!As<QORIZviSymbolicGroup>(owner) && !As<QORIZviSymbolicGroupSet>(owner)) || groups.Size() == 0)
    return trail.Fail(1001);
  found = 0;
  QORListValQORUnicodeString names;
  if (!ChildNames(owner, names)) return trail.Fail(1002);
  if (names.Size() == 0) return S_OK;
  for (const QORIZviSymbolicGroup_var& group : groups) {
    QORUnicodeString name;
    if (!group || FAILED(group->GetName(name))) return trail.Fail(1003);
    if (names.Locate(name)) {
      clashing.Append(group);
      found = 1;
    }
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::IsThereSameTargetInList(const QORListValQORIZviSymbolicGroupTarget_var& targets,
                                                             unsigned char& found) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::IsThereSameTargetInList"};
  found = 0;
  if (targets.Size() == 0) return trail.Fail(1001);
  QORListValQORIZviSymbolicGroupTarget_var seen;
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    if (!target) return trail.Fail(1002);
    const QORIZviSymbolicGroupTarget_var element = ElementOf(target);
    if (!element) continue;
    if (seen.Locate(element)) {
      found = 1;
      return S_OK;
    }
    seen.Append(element);
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::InstanciateSGFeature(const QORIContainer_var& container, const char* startUp,
                                                          const char* catalog, const char* secondStartUp,
                                                          QORISpecObject_var& feature, unsigned char nameAfterStartUp) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::InstanciateSGFeature"};
  feature = {};
  const QORIPrtContainer_var partContainer = As<QORIPrtContainer>(container);
  if (!partContainer || !startUp || !*startUp || !catalog || !*catalog) return trail.Fail(1001);
  const QOROsmSUHandler handler(startUp, secondStartUp ? secondStartUp : "", catalog);
  if (!handler.IsValid()) return trail.Fail(1002);
  QORISpecObject_var created;
  const QORUnicodeString name = nameAfterStartUp ? QORUnicodeString(startUp) : QORUnicodeString();
  if (FAILED(handler.Instanciate(created, container, name)) || !created) return trail.Fail(1003);
  const HRESULT finished = trail.Guard(1004, [&] {
    created->Update(QORBaseUnknown_var());
    const QORISpecObject_var part = partContainer->GetPart();
    if (!part) return E_FAIL;
    created->SetAutoNameFather(part);
    return S_OK;
  });
  if (FAILED(finished)) {
    if (const LifeCycleObject_var life = As<LifeCycleObject>(created)) life->remove(0);
    return trail.Fail(1005);
  }
  feature = created;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::CreateVolatileTargetWithSideFromTarget(
    const QORIZviSymbolicGroupTarget_var& target, QORIZviSymbolicGroupTarget_var& copy) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::CreateVolatileTargetWithSideFromTarget"};
  copy = {};
  const QORISpecObject_var feature = As<QORISpecObject>(target);
  if (!feature) return trail.Fail(1001);
  QORIZviSymbolicGroupTarget_var element = target;
  QORIZviSymbolicGroupTarget_var side;
  if (As<QORIZviSymbolicGroupTargetWithSide>(target)) {
    element = ElementOf(target);
    if (!element) return trail.Fail(1002);
    if (HasSide(target) && !(side = SideOf(target))) return trail.Fail(1003);
  }
  const QORIZviPartAccess_var part = PartAccessOf(feature);
  if (!part) return trail.Fail(1004);
  QORIZviSymbolicGroupTargetWithSide_var created;
  if (FAILED(part->CreateVolatileSymbolicGroupTargetWithSide(element, side, created)) || !created)
    return trail.Fail(1005);
  copy = As<QORIZviSymbolicGroupTarget>(created);
  return copy ? S_OK : trail.Fail(1006);
}
