// The delete action: removing a group with everything below it, or the set.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorDelete.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"

HRESULT QORZvrSymbolicGroupOperatorDelete::CheckOperatorInputs() const {
  if (!operand_) return E_FAIL;
  if (kind_ == SGElement::Set) return As<QORIZviSymbolicGroupSet>(operand_) ? S_OK : E_FAIL;
  if (kind_ == SGElement::Group) return As<QORIZviSymbolicGroup>(operand_) ? S_OK : E_FAIL;
  return E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperatorDelete::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorDelete::Run"};
  if (FAILED(CheckOperatorInputs())) return trail.Fail(1001, E_INVALIDARG);
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  const HRESULT status = kind_ == SGElement::Group ? DeleteSymbolicGroup(modified) : DeleteSymbolicGroupSet(error);
  if (FAILED(status)) {
    SGErrorSlot::Report<QORSGInternalError>(error, SGErrorKind::DeleteFailed);
    return trail.Fail(1002);
  }
  modified.RemoveDuplicates();
  modified_ = modified;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorDelete::DeleteSymbolicGroup(
    QORListValQORIZviSymbolicGroupModelElement_var& modified) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorDelete::DeleteSymbolicGroup"};
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(operand_);
  QORIZviSymbolicGroupModelElement_var parent;
  if (FAILED(group->GetParentModelElement(parent))) return trail.Fail(1001);
  if (parent) {
    const QORISpecObject_var father = As<QORISpecObject>(parent);
    if (!father || FAILED(father->Remove(As<QORISpecObject>(group), 0))) return trail.Fail(1002);
    modified.Append(parent);
    return S_OK;
  }
  const LifeCycleObject_var life = As<LifeCycleObject>(group);
  if (!life) return trail.Fail(1003);
  life->remove(0);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorDelete::DeleteSymbolicGroupSet(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorDelete::DeleteSymbolicGroupSet"};
  const QORISpecObject_var set = As<QORISpecObject>(operand_);
  if (!set) return trail.Fail(1001);
  const QORUnicodeString name = set->GetName();
  if (const QORISpecObject_var father = set->GetFather()) {
    if (FAILED(father->Remove(set, 0))) return trail.Fail(1002);
  } else if (const LifeCycleObject_var life = As<LifeCycleObject>(set)) {
    life->remove(0);
  } else {
    return trail.Fail(1003);
  }
  SGErrorSlot::Inform<QORSGDeleteError>(error, SGErrorKind::SetDeleted, name);
  return S_OK;
}
