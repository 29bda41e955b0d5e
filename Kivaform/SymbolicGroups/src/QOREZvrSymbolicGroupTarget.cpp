// A stored target with side as a target: its groups and whether it has a side.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupTarget.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZvrSymbolicGroupTarget)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupTargetWithSide")
    .Answers<QORIZviSymbolicGroupTarget>();

HRESULT QOREZvrSymbolicGroupTarget::GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupTarget::GetAssignedSymbolicGroups"};
  groups.RemoveAll();
  const QORISpecObject_var feature = As<QORISpecObject>(Identity());
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return trail.Fail(1001);
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(father);
  if (!group) return trail.Fail(1002);
  groups.Append(group);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroupTarget::HasSide(bool& hasSide) { return HasSideOf(Identity(), hasSide); }

HRESULT QOREZvrSymbolicGroupTarget::HasSideOf(QORBaseUnknown* target, bool& hasSide) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupTarget::HasSide"};
  hasSide = false;
  const QORIZviSymbolicGroupTargetWithSide_var withSide = As<QORIZviSymbolicGroupTargetWithSide>(target);
  if (!withSide) return S_OK;
  QORIZviSymbolicGroupTarget_var side;
  if (FAILED(withSide->GetSide(side))) return trail.Fail(1001);
  hasSide = static_cast<bool>(side);
  return S_OK;
}
