#pragma once
// What the add and remove actions share: the check of their operands, the frame of a run and the names they
// report.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"

namespace SGMembership {

using ModifiedList = QORListValQORIZviSymbolicGroupModelElement_var;

/// The operand matches the kind, and every child target with side stands for a plain element with a
/// plain side; no two targets share an element.
inline HRESULT CheckOperatorInputs(int kind, const QORBaseUnknown_var& operand,
                                   const QORListValQORIZviSymbolicGroup_var& groups,
                                   const QORListValQORIZviSymbolicGroupTarget_var& targets) {
  if (!operand) return E_FAIL;
  if (kind == SGElement::Set) {
    if (!As<QORIZviSymbolicGroupSet>(operand) || groups.Size() == 0 || targets.Size() > 0) return E_FAIL;
  } else if (kind == SGElement::Group) {
    if (!As<QORIZviSymbolicGroup>(operand) || (groups.Size() == 0 && targets.Size() == 0)) return E_FAIL;
  } else {
    return E_FAIL;
  }
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(target);
    if (!withSide) continue;
    QORIZviSymbolicGroupTarget_var element, side;
    if (FAILED(withSide->GetTargetElement(element)) || !element) return E_FAIL;
    if (As<QORIZviSymbolicGroupTargetWithSide>(element)) return E_FAIL;
    if (FAILED(withSide->GetSide(side))) return E_FAIL;
    if (side && As<QORIZviSymbolicGroupTargetWithSide>(side)) return E_FAIL;
  }
  unsigned char repeated = 0;
  if (targets.Size() > 0 &&
      (FAILED(QORZvrSymbolicGroupServices::IsThereSameTargetInList(targets, repeated)) || repeated))
    return E_FAIL;
  return S_OK;
}

/// The operands of one action, as its run reads them.
struct Operands {
  int kind;
  const QORBaseUnknown_var& operand;
  const QORListValQORIZviSymbolicGroup_var& groups;
  const QORListValQORIZviSymbolicGroupTarget_var& targets;
};

/// The frame of a run: the operands are checked (a refusal is E_INVALIDARG), then a set takes `inSet`, a
/// group `inGroup` when child groups are given and `targetsInGroup` when child targets are; each step adds
/// to one list of modified elements, which keeps no duplicate. A failed step, or a run that modified
/// nothing, writes the action's internal error `failed` into a free slot and empties `result`.
template <class InSet, class InGroup, class TargetsInGroup>
HRESULT Run(const QORTrail& trail, const Operands& operands, QORSGErrorKind failed, QORSGError_var* error,
            ModifiedList& result, InSet&& inSet, InGroup&& inGroup, TargetsInGroup&& targetsInGroup) {
  if (FAILED(CheckOperatorInputs(operands.kind, operands.operand, operands.groups, operands.targets)))
    return trail.Fail(1001, E_INVALIDARG);
  ModifiedList modified;
  HRESULT status = S_OK;
  if (operands.kind == SGElement::Set) {
    status = inSet(modified);
  } else if (operands.kind == SGElement::Group) {
    if (operands.groups.Size() > 0) status = inGroup(modified);
    if (SUCCEEDED(status) && operands.targets.Size() > 0) status = targetsInGroup(modified);
  } else {
    status = E_FAIL;
  }
  modified.RemoveDuplicates();
  if (FAILED(status) || modified.Size() == 0) {
    SGErrorSlot::Report<QORSGInternalError>(error, failed);
    result.RemoveAll();
    return trail.Fail(1002);
  }
  result = modified;
  return S_OK;
}

/// The name of a group, else the feature name of the object.
inline QORUnicodeString NameOf(const QORBaseUnknown_var& object) {
  QORUnicodeString name;
  if (const auto group = As<QORIZviSymbolicGroup>(object)) {
    group->GetName(name);
    return name;
  }
  const QORISpecObject_var feature = As<QORISpecObject>(object);
  return feature ? feature->GetName() : QORUnicodeString();
}

}  // namespace SGMembership
