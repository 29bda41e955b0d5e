// The add action: putting child groups under a group or the set, and targets under a group.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupWarnings.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupMembership.h"

namespace {

using namespace SGAttributes;
using SGMembership::NameOf;
using Services = QORZvrSymbolicGroupServices;

bool HasSide(const QORIZviSymbolicGroupTarget_var& target) {
  bool hasSide = false;
  return target && SUCCEEDED(target->HasSide(hasSide)) && hasSide;
}

/// The groups that the target's element says hold it.
QORListValQORIZviSymbolicGroup_var GroupsOfElement(const QORIZviSymbolicGroupTarget_var& target) {
  QORListValQORIZviSymbolicGroup_var groups;
  if (const auto element = Services::ElementOf(target)) element->GetAssignedSymbolicGroups(groups);
  return groups;
}

QORIZviSymbolicGroupModelElement_var Element(const QORBaseUnknown_var& object) {
  return As<QORIZviSymbolicGroupModelElement>(object);
}

/// Appends to the clashing groups each added group whose name an earlier added group bears: once both are
/// under the owner, no path could tell the two siblings apart.
void AppendRepeatedName(const QORListValQORIZviSymbolicGroup_var& children, unsigned char& clash,
                        QORListValQORIZviSymbolicGroup_var& clashing) {
  QORListValQORUnicodeString names;
  for (const QORIZviSymbolicGroup_var& child : children) {
    QORUnicodeString name;
    if (!child || FAILED(child->GetName(name)) || name.IsEmpty()) continue;
    if (names.Locate(name)) {
      clashing.Append(child);
      clash = 1;
    } else {
      names.Append(name);
    }
  }
}

}  // namespace

HRESULT QORZvrSymbolicGroupOperatorAdd::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::Run"};
  return SGMembership::Run(
      trail, {kind_, operand_, childGroups_, childTargets_}, SGErrorKind::AddFailed, error, modified_,
      [&](ModifiedList& modified) { return AddSymbolicGroupInSymbolicGroupSet(modified, error); },
      [&](ModifiedList& modified) { return AddSymbolicGroupInSymbolicGroup(modified, error); },
      [&](ModifiedList& modified) { return AddTargetsInSymbolicGroup(modified, error); });
}

HRESULT QORZvrSymbolicGroupOperatorAdd::AddSymbolicGroupInSymbolicGroup(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::AddSymbolicGroupInSymbolicGroup"};
  const QORIZviSymbolicGroup_var owner = As<QORIZviSymbolicGroup>(operand_);
  Groups moved;
  for (const QORIZviSymbolicGroup_var& child : childGroups_) {
    if (!child) return trail.Fail(1001);
    QORIZviSymbolicGroupModelElement_var parent;
    child->GetParentModelElement(parent);
    if (parent && parent == owner) {
      SGErrorSlot::Report<QORSGAddError>(error, SGErrorKind::AlreadyDirectChild, NameOf(operand_), NameOf(child));
      return trail.Fail(1002);
    }
    Groups below;
    Services::RetrieveAllAggregatedSymbolicGroup(child, below);
    if (below.Locate(owner) || child == owner) {
      SGErrorSlot::Report<QORSGAddError>(error, SGErrorKind::OwnerBelowChild, NameOf(operand_), NameOf(child));
      return trail.Fail(1003);
    }
    moved.Append(child);
    moved.Append(below);
  }
  unsigned char clash = 0;
  Groups clashing;
  if (FAILED(Services::IsThereSGWithSameNameDirectUnderSG(owner, childGroups_, clash, clashing)))
    return trail.Fail(1004);
  AppendRepeatedName(childGroups_, clash, clashing);
  if (clash) {
    SGErrorSlot::Report<QORSGAddError>(error, SGErrorKind::NameClash, NameOf(operand_), NameOf(clashing[1]));
    return trail.Fail(1005);
  }
  Groups fathers;
  Services::RetrieveAllFatherSymbolicGroup(owner, fathers);
  fathers.Append(owner);
  Targets movedTargets;
  for (const QORIZviSymbolicGroup_var& child : childGroups_)
    Services::RetrieveAllTargetInSGChildren(child, movedTargets, 0);
  Targets toStabilize;
  if (movedTargets.Size() > 0 &&
      FAILED(ModifyFatherSGsBeforeAggregateTargets(fathers, movedTargets, toStabilize, modified)))
    return trail.Fail(1006);
  if (FAILED(AggregateSGUnderSGOrSGSet(operand_, childGroups_, modified))) return trail.Fail(1007);
  if (toStabilize.Size() > 0 && FAILED(StabilizeTargetsOfSG(moved, toStabilize, modified))) return trail.Fail(1008);
  Services::WarnReferencesPointingSGs(moved, SGWarning::GroupMoved);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::AddSymbolicGroupInSymbolicGroupSet(ModifiedList& modified,
                                                                           QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::AddSymbolicGroupInSymbolicGroupSet"};
  const QORIZviSymbolicGroupSet_var set = As<QORIZviSymbolicGroupSet>(operand_);
  for (const QORIZviSymbolicGroup_var& child : childGroups_) {
    if (!child) return trail.Fail(1001);
    QORIZviSymbolicGroupModelElement_var parent;
    child->GetParentModelElement(parent);
    if (parent && parent == set) {
      SGErrorSlot::Report<QORSGAddError>(error, SGErrorKind::AlreadyDirectChild, NameOf(operand_), NameOf(child));
      return trail.Fail(1002);
    }
  }
  unsigned char clash = 0;
  Groups clashing;
  if (FAILED(Services::IsThereSGWithSameNameDirectUnderSGSet(set, childGroups_, clash, clashing)))
    return trail.Fail(1003);
  AppendRepeatedName(childGroups_, clash, clashing);
  if (clash) {
    SGErrorSlot::Report<QORSGAddError>(error, SGErrorKind::NameClash, NameOf(operand_), NameOf(clashing[1]));
    return trail.Fail(1004);
  }
  if (FAILED(AggregateSGUnderSGOrSGSet(operand_, childGroups_, modified))) return trail.Fail(1005);
  Groups moved;
  for (const QORIZviSymbolicGroup_var& child : childGroups_) {
    moved.Append(child);
    Services::RetrieveAllAggregatedSymbolicGroup(child, moved);
  }
  Services::WarnReferencesPointingSGs(moved, SGWarning::GroupMoved);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::AggregateSGUnderSGOrSGSet(const QORBaseUnknown_var& owner,
                                                                  const Groups& children, ModifiedList& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::AggregateSGUnderSGOrSGSet"};
  const QORISpecAttrAccess_var access = Access(owner);
  if ((!As<QORIZviSymbolicGroup>(owner) && !As<QORIZviSymbolicGroupSet>(owner)) || !access) return trail.Fail(1001);
  const QORISpecAttrKey_var childrenKey = Keys::GetKeySymbolicGroupFeature_ChildrenList(access);
  for (const QORIZviSymbolicGroup_var& child : children) {
    QORIZviSymbolicGroupModelElement_var parent;
    if (FAILED(child->GetParentModelElement(parent))) return trail.Fail(1002);
    const QORISpecObject_var childFeature = As<QORISpecObject>(child);
    if (const QORISpecObject_var former = As<QORISpecObject>(parent)) former->RemoveComponent(childFeature);
    if (FAILED(access->SetSpecObject(childrenKey, childFeature.Get()))) return trail.Fail(1003);
    modified.Append(Element(child));
  }
  if (children.Size() > 0) modified.Append(Element(owner));
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::AddTargetsInSymbolicGroup(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::AddTargetsInSymbolicGroup"};
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(operand_);
  Groups below;
  Services::RetrieveAllAggregatedSymbolicGroup(group, below);
  const auto refuse = [&](QORSGErrorKind kind, const Targets& refused, int code) {
    SGErrorSlot::Report<QORSGAddError>(error, kind, NameOf(operand_), NameOf(Services::ElementOf(refused[1])));
    return trail.Fail(code);
  };
  if (below.Size() > 0) {
    const Targets refused = CheckChildrenSGBeforeAggregateTargets(below, childTargets_);
    if (refused.Size() > 0) return refuse(SGErrorKind::TargetHeldBelow, refused, 1001);
  }
  const Targets refused = CheckAggregatingSGBeforeAggregateTargets(group, childTargets_);
  if (refused.Size() > 0) return refuse(SGErrorKind::TargetHeldAlready, refused, 1002);
  Groups ancestors;
  Services::RetrieveAllFatherSymbolicGroup(group, ancestors);
  Targets toStabilize;
  if (ancestors.Size() > 0 &&
      FAILED(ModifyFatherSGsBeforeAggregateTargets(ancestors, childTargets_, toStabilize, modified)))
    return trail.Fail(1003);
  if (FAILED(AggregateOrStabilizeTargetsUnderSymbolicGroup(group, childTargets_, modified))) return trail.Fail(1004);
  Groups self;
  self.Append(group);
  if (toStabilize.Size() > 0 && FAILED(StabilizeTargetsOfSG(self, toStabilize, modified))) return trail.Fail(1005);
  return S_OK;
}

QORListValQORIZviSymbolicGroupTarget_var QORZvrSymbolicGroupOperatorAdd::CheckChildrenSGBeforeAggregateTargets(
    const Groups& below, const Targets& targets) {
  Targets refused;
  for (const QORIZviSymbolicGroupTarget_var& target : targets)
    for (const QORIZviSymbolicGroup_var& holder : GroupsOfElement(target))
      if (below.Locate(holder)) {
        refused.Append(target);
        break;
      }
  return refused;
}

QORListValQORIZviSymbolicGroupTarget_var QORZvrSymbolicGroupOperatorAdd::CheckAggregatingSGBeforeAggregateTargets(
    const QORIZviSymbolicGroup_var& group, const Targets& targets) {
  Targets direct, refused;
  group->GetGroupDirectTargets(direct);
  for (const QORIZviSymbolicGroupTarget_var& target : targets)
    for (const QORIZviSymbolicGroupTarget_var& entry : direct) {
      if (!(Services::ElementOf(entry) == Services::ElementOf(target))) continue;
      // An entry with side but without one only receives the new target's side.
      const bool givesSide = As<QORIZviSymbolicGroupTargetWithSide>(entry) && !HasSide(entry) &&
                             As<QORIZviSymbolicGroupTargetWithSide>(target) && HasSide(target);
      if (!givesSide) {
        refused.Append(target);
        break;
      }
    }
  return refused;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::ModifyFatherSGsBeforeAggregateTargets(const Groups& fathers,
                                                                              const Targets& targets,
                                                                              Targets& toStabilize,
                                                                              ModifiedList& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::ModifyFatherSGsBeforeAggregateTargets"};
  if (fathers.Size() == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    if (!Services::ElementOf(target)) return trail.Fail(1002);
    for (const QORIZviSymbolicGroup_var& holder : GroupsOfElement(target)) {
      if (!fathers.Locate(holder)) continue;
      QORIZviSymbolicGroupTarget_var entry;
      if (Services::RetrieveDirectTargetPointedBySG(holder, target, 0, entry) != S_OK) return trail.Fail(1003);
      const QORISpecObject_var entryFeature = As<QORISpecObject>(entry);
      const QORISpecObject_var holderFeature = As<QORISpecObject>(holder);
      const QORISpecAttrAccess_var access = Access(holder);
      if (!entryFeature || !holderFeature || !access) return trail.Fail(1004);
      if (As<QORIZviSymbolicGroupTargetWithSide>(entry)) {
        QORIZviSymbolicGroupTarget_var copy;
        if (FAILED(Services::CreateVolatileTargetWithSideFromTarget(entry, copy))) return trail.Fail(1005);
        toStabilize.Append(copy);
        if (FAILED(holderFeature->Remove(entryFeature, 0))) return trail.Fail(1006);
      } else {
        const QORISpecAttrKey_var key = Keys::GetKeySymbolicGroup_GroupTargets(access);
        const int position = access->LocateSpecObject(key, entryFeature.Get());
        if (position == 0 || FAILED(access->UnsetAttributeValue(key, position))) return trail.Fail(1007);
        toStabilize.Append(entry);
      }
      modified.Append(Element(holder));
    }
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::AggregateOrStabilizeTargetsUnderSymbolicGroup(
    const QORIZviSymbolicGroup_var& group, const Targets& targets, ModifiedList& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::AggregateOrStabilizeTargetsUnderSymbolicGroup"};
  const QORISpecObject_var feature = As<QORISpecObject>(group);
  const QORISpecAttrAccess_var access = Access(group);
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  if (!feature || !access || !container || targets.Size() == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    const bool sided = HasSide(target);
    if (!As<QORIZviSymbolicGroupTargetWithSide>(target)) {
      if (FAILED(access->SetSpecObject(Keys::GetKeySymbolicGroup_GroupTargets(access), target.Get())))
        return trail.Fail(1002);
      continue;
    }
    QORIZviSymbolicGroupTarget_var entry;
    if (Services::RetrieveDirectTargetPointedBySG(group, target, 0, entry) == S_OK) {
      const QORIZviSymbolicGroupTarget_var side = SideOf(target);
      const QORISpecAttrAccess_var entryAccess = Access(entry);
      if (!side || !entryAccess ||
          FAILED(entryAccess->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_Side(entryAccess), side.Get())))
        return trail.Fail(1003);
      continue;
    }
    QORISpecObject_var stored;
    if (FAILED(Services::InstanciateSGFeature(container, "SymbolicGroupTargetWithSide", Services::kCatalog, "", stored,
                                              0)))
      return trail.Fail(1004);
    const QORISpecAttrAccess_var storedAccess = Access(stored);
    if (!storedAccess ||
        FAILED(storedAccess->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_FtrTarget(storedAccess),
                                           Services::ElementOf(target).Get())))
      return trail.Fail(1005);
    if (const auto subscriber = As<QORIZviSGTargetWithSideSubscriber>(stored))
      if (FAILED(subscriber->AddListenerOnTargetForDelete())) return trail.Fail(1006);
    if (sided && FAILED(storedAccess->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_Side(storedAccess),
                                                    SideOf(target).Get())))
      return trail.Fail(1007);
    if (FAILED(access->SetSpecObject(Keys::GetKeySymbolicGroup_GroupTargetsWithSide(access), stored.Get())))
      return trail.Fail(1008);
  }
  modified.Append(Element(group));
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAdd::StabilizeTargetsOfSG(const Groups& groups, const Targets& entries,
                                                             ModifiedList& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorAdd::StabilizeTargetsOfSG"};
  if (groups.Size() == 0 || entries.Size() == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroup_var& group : groups) {
    Targets direct;
    group->GetGroupDirectTargets(direct);
    bool received = false;
    for (const QORIZviSymbolicGroupTarget_var& target : direct) {
      if (!As<QORIZviSymbolicGroupTargetWithSide>(target) || HasSide(target)) continue;
      for (const QORIZviSymbolicGroupTarget_var& entry : entries) {
        if (!As<QORIZviSymbolicGroupTargetWithSide>(entry) || !HasSide(entry) ||
            !(Services::ElementOf(entry) == Services::ElementOf(target)))
          continue;
        const QORISpecAttrAccess_var access = Access(target);
        if (!access ||
            FAILED(access->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_Side(access), SideOf(entry).Get())))
          return trail.Fail(1002);
        received = true;
        break;
      }
    }
    if (received) modified.Append(Element(group));
  }
  return S_OK;
}
