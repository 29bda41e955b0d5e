// The remove action: deleting child groups, moving their targets to the father, and removing targets.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"

#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorDelete.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupMembership.h"

namespace {

using namespace SGAttributes;
using SGMembership::NameOf;
using Services = QORZvrSymbolicGroupServices;

}  // namespace

HRESULT QORZvrSymbolicGroupOperatorRemove::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::Run"};
  return SGMembership::Run(
      trail, {kind_, operand_, childGroups_, childTargets_}, SGErrorKind::RemoveFailed, error, modified_,
      [&](ModifiedList& modified) { return RemoveSymbolicGroupInSymbolicGroupSet(modified, error); },
      [&](ModifiedList& modified) { return RemoveSymbolicGroupInSymbolicGroup(modified, error); },
      [&](ModifiedList& modified) { return RemoveTargetsInSymbolicGroup(modified, error); });
}

HRESULT QORZvrSymbolicGroupOperatorRemove::RefuseUnlessDirectChildren(const QORTrail& trail, QORSGError_var* error) {
  bool all = false;
  Groups outside;
  if (FAILED(IsSGsAggregatedBySGOrSGSet(operand_, childGroups_, all, outside))) return trail.Fail(1001);
  if (!all) {
    SGErrorSlot::Report<QORSGRemoveError>(error, SGErrorKind::NotDirectChild, NameOf(operand_), NameOf(outside[1]));
    return trail.Fail(1002);
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::RemoveSymbolicGroupInSymbolicGroup(ModifiedList& modified,
                                                                              QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::RemoveSymbolicGroupInSymbolicGroup"};
  if (FAILED(RefuseUnlessDirectChildren(trail, error))) return E_FAIL;
  Groups removed;
  for (const QORIZviSymbolicGroup_var& child : childGroups_) {
    removed.Append(child);
    Services::RetrieveAllAggregatedSymbolicGroup(child, removed);
  }
  Groups remaining = ChildGroupsOf(operand_);
  if (remaining.Size() == 0) return trail.Fail(1003);
  for (const QORIZviSymbolicGroup_var& child : childGroups_) {
    const int position = remaining.Locate(child);
    if (position == 0) return trail.Fail(1004);
    remaining.RemovePosition(position);
  }
  Groups kept;
  for (const QORIZviSymbolicGroup_var& child : remaining) {
    kept.Append(child);
    Services::RetrieveAllAggregatedSymbolicGroup(child, kept);
  }
  Targets toAdd;
  if (FAILED(DefineTargetsToAddInFather(removed, kept, toAdd))) return trail.Fail(1005);
  if (FAILED(DeleteListOfSG(childGroups_, modified))) return trail.Fail(1006);
  if (toAdd.Size() > 0) {
    QORZvrSymbolicGroupOperatorAdd add(kind_);
    add.SetOperand(operand_);
    add.SetChildTargetsOperand(toAdd);
    ModifiedList added;
    if (FAILED(add.Run(nullptr)) || FAILED(add.GetModifiedElements(added)) || added.Size() == 0)
      return trail.Fail(1007);
    modified.Append(added);
  }
  const auto owner = As<QORIZviSymbolicGroupModelElement>(operand_);
  if (!modified.Locate(owner)) modified.Append(owner);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::RemoveSymbolicGroupInSymbolicGroupSet(ModifiedList& modified,
                                                                                 QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::RemoveSymbolicGroupInSymbolicGroupSet"};
  if (FAILED(RefuseUnlessDirectChildren(trail, error))) return E_FAIL;
  if (FAILED(DeleteListOfSG(childGroups_, modified))) return trail.Fail(1003);
  const auto set = As<QORIZviSymbolicGroupModelElement>(operand_);
  if (!modified.Locate(set)) modified.Append(set);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::RemoveTargetsInSymbolicGroup(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::RemoveTargetsInSymbolicGroup"};
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(operand_);
  bool all = false;
  Targets missing;
  if (FAILED(IsTargetsPointedBySG(group, childTargets_, all, missing))) return trail.Fail(1001);
  if (!all) {
    const QORBaseUnknown_var named = As<QORISpecObject>(missing[1]) ? missing[1] : Services::ElementOf(missing[1]);
    SGErrorSlot::Report<QORSGRemoveError>(error, SGErrorKind::TargetNotHeld, NameOf(operand_), NameOf(named));
    return trail.Fail(1002);
  }
  const QORISpecObject_var feature = As<QORISpecObject>(group);
  const QORISpecAttrAccess_var access = Access(operand_);
  if (!feature || !access) return trail.Fail(1003);
  for (const QORIZviSymbolicGroupTarget_var& target : childTargets_) {
    QORIZviSymbolicGroupTarget_var entry;
    if (Services::RetrieveDirectTargetPointedBySG(group, target, 1, entry) != S_OK) return trail.Fail(1004);
    const QORISpecObject_var entryFeature = As<QORISpecObject>(entry);
    if (As<QORIZviSymbolicGroupTargetWithSide>(entry)) {
      if (FAILED(feature->Remove(entryFeature, 0))) return trail.Fail(1005);
      continue;
    }
    const QORISpecAttrKey_var key = Keys::GetKeySymbolicGroup_GroupTargets(access);
    const int position = access->LocateSpecObject(key, entryFeature.Get());
    if (position == 0 || FAILED(access->UnsetAttributeValue(key, position))) return trail.Fail(1006);
  }
  modified.Append(As<QORIZviSymbolicGroupModelElement>(operand_));
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::IsSGsAggregatedBySGOrSGSet(const QORBaseUnknown_var& owner,
                                                                      const Groups& groups, bool& all,
                                                                      Groups& outside) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::IsSGsAggregatedBySGOrSGSet"};
  if ((!As<QORIZviSymbolicGroup>(owner) && !As<QORIZviSymbolicGroupSet>(owner)) || groups.Size() == 0)
    return trail.Fail(1001);
  const bool hasChildren = ChildGroupsOf(owner).Size() > 0;
  for (const QORIZviSymbolicGroup_var& group : groups) {
    QORIZviSymbolicGroupModelElement_var parent;
    if (!group || FAILED(group->GetParentModelElement(parent)) || !parent) return trail.Fail(1002);
    if (!hasChildren || !(parent == owner)) outside.Append(group);
  }
  all = outside.Size() == 0;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::IsTargetsPointedBySG(const QORIZviSymbolicGroup_var& group,
                                                                const Targets& targets, bool& all, Targets& missing) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::IsTargetsPointedBySG"};
  if (!group || targets.Size() == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    QORIZviSymbolicGroupTarget_var entry;
    if (Services::RetrieveDirectTargetPointedBySG(group, target, 1, entry) != S_OK) missing.Append(target);
  }
  all = missing.Size() == 0;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::DefineTargetsToAddInFather(const Groups& removed, const Groups& kept,
                                                                      Targets& toAdd) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::DefineTargetsToAddInFather"};
  if (removed.Size() == 0) return trail.Fail(1001);
  Targets gathered;
  for (const QORIZviSymbolicGroup_var& group : removed) Services::RetrieveAllTargetInSGChildren(group, gathered, 0);
  Targets remaining;
  for (const QORIZviSymbolicGroupTarget_var& target : gathered) {
    bool heldByKept = false;
    QORListValQORIZviSymbolicGroup_var holders;
    if (const auto element = Services::ElementOf(target)) element->GetAssignedSymbolicGroups(holders);
    for (const QORIZviSymbolicGroup_var& holder : holders) heldByKept = heldByKept || kept.Locate(holder) > 0;
    if (!heldByKept) remaining.Append(target);
  }
  if (remaining.Size() > 0) RemoveDuplicateTargetToAddInFather(remaining, toAdd);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::RemoveDuplicateTargetToAddInFather(const Targets& targets, Targets& result) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::RemoveDuplicateTargetToAddInFather"};
  result.RemoveAll();
  const QORISpecObject_var first = As<QORISpecObject>(targets[1]);
  const QORIPrtContainer_var container =
      first ? As<QORIPrtContainer>(first->GetFeatContainer()) : QORIPrtContainer_var();
  const QORIZviPartAccess_var part = container ? As<QORIZviPartAccess>(container->GetPart()) : QORIZviPartAccess_var();
  if (!part) {
    trail.Leave(1001);
    return S_OK;
  }
  Targets handled;
  for (int position = 1; position <= targets.Size(); ++position) {
    const QORIZviSymbolicGroupTarget_var& target = targets[position];
    const QORIZviSymbolicGroupTarget_var element = Services::ElementOf(target);
    if (!element || handled.Locate(element)) continue;
    handled.Append(element);
    if (!As<QORIZviSymbolicGroupTargetWithSide>(target)) {
      result.Append(target);
      continue;
    }
    Targets sides;
    for (int later = position; later <= targets.Size() && sides.Size() < 2; ++later) {
      if (!(Services::ElementOf(targets[later]) == element)) continue;
      const QORIZviSymbolicGroupTarget_var side = SideOf(targets[later]);
      if (!sides.Locate(side)) sides.Append(side);
    }
    const QORIZviSymbolicGroupTarget_var side = sides.Size() == 1 ? sides[1] : QORIZviSymbolicGroupTarget_var();
    QORIZviSymbolicGroupTargetWithSide_var made;
    if (FAILED(part->CreateVolatileSymbolicGroupTargetWithSide(element, side, made))) {
      result.RemoveAll();
      trail.Leave(1002);
      return S_OK;
    }
    result.Append(As<QORIZviSymbolicGroupTarget>(made));
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::DeleteListOfSG(const Groups& groups, ModifiedList& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRemove::DeleteListOfSG"};
  if (groups.Size() == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroup_var& group : groups) {
    if (!group) return trail.Fail(1002);
    QORZvrSymbolicGroupOperatorDelete remove(SGElement::Group);
    remove.SetOperand(group);
    if (FAILED(remove.Run(nullptr))) return trail.Fail(1003);
    ModifiedList step;
    remove.GetModifiedElements(step);
    modified.Append(step);
  }
  return S_OK;
}
