// A transient target with side as a target: its groups, through the stored targets that match it, and its side.

#include "Kivaform/SymbolicGroups/QOREZvrVolatileSymbolicGroupTarget.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupTarget.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrVolatileSymbolicGroupTarget)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORZvrSymbolicGroupTargetWithSide")
    .Answers<QORIZviSymbolicGroupTarget>();

using namespace SGAttributes;

namespace {

/// The stored target with side that points at the element through its target link, or empty.
QORIZviSymbolicGroupTargetWithSide_var StoredTargetThrough(const QORSpecPointing& pointing) {
  const QORISpecAttrAccess_var access = Access(pointing.object);
  if (!As<QORIZviSymbolicGroupTargetWithSide>(pointing.object) || !access) return {};
  const QORISpecAttrKey_var targetKey = Keys::GetKeySymbolicGroupTargetWithSide_FtrTarget(access);
  if (!targetKey || targetKey->GetName() != pointing.key->GetName()) return {};
  return As<QORIZviSymbolicGroupTargetWithSide>(pointing.object);
}

}  // namespace

HRESULT QOREZvrVolatileSymbolicGroupTarget::GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QOREZvrVolatileSymbolicGroupTarget::GetAssignedSymbolicGroups"};
  groups.RemoveAll();
  const QORIZviSymbolicGroupTargetWithSide_var self = As<QORIZviSymbolicGroupTargetWithSide>(Identity());
  QORIZviSymbolicGroupTarget_var element;
  if (!self || FAILED(self->GetTargetElement(element))) {
    trail.Leave(1001);
    return S_OK;
  }
  const QORISpecAttrAccess_var elementAccess = Access(element);
  if (!As<QORISpecObject>(element) || !elementAccess) {
    trail.Leave(1002);
    return S_OK;
  }
  const QORIZviSymbolicGroupTarget_var side = SideOf(self);
  QORListValQORIZviSymbolicGroup_var found;
  for (const QORSpecPointing& pointing : elementAccess->ListPointing()) {
    if (!pointing.object || !pointing.key) {
      trail.Leave(1003);
      return S_OK;
    }
    const QORIZviSymbolicGroupTargetWithSide_var stored = StoredTargetThrough(pointing);
    if (!stored) continue;
    const QORIZviSymbolicGroupTarget_var storedSide = SideOf(stored);
    if (static_cast<bool>(side) != static_cast<bool>(storedSide)) continue;
    if (side && !(side == storedSide)) continue;
    QORListValQORIZviSymbolicGroup_var storedGroups;
    if (const QORIZviSymbolicGroupTarget_var asTarget = As<QORIZviSymbolicGroupTarget>(stored))
      if (SUCCEEDED(asTarget->GetAssignedSymbolicGroups(storedGroups))) found.Append(storedGroups);
  }
  found.RemoveDuplicates();
  groups = found;
  return S_OK;
}

HRESULT QOREZvrVolatileSymbolicGroupTarget::HasSide(bool& hasSide) {
  return QOREZvrSymbolicGroupTarget::HasSideOf(Identity(), hasSide);
}
