// A mechanical feature as a plain member of symbolic groups: the groups that list it, and no side of its own.

#include "Kivaform/MF0STARTUP/QORMfSymbolicGroupTarget.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORKeySetKivoSymbolicGroup.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORMfSymbolicGroupTarget).Kind(4).Extends("MechanicalFeature").Answers<QORIZviSymbolicGroupTarget>();

namespace {

/// The name of a key of the symbolic-group key set on the object pointing, empty when it has none.
QORString KeyName(QORISpecAttrKey_var (*getter)(const QORISpecAttrAccess_var&), const QORISpecObject_var& owner) {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(owner);
  const QORISpecAttrKey_var key = access ? getter(access) : QORISpecAttrKey_var();
  return key ? key->GetName() : QORString();
}

/// The group that holds the feature through this pointing, directly or through a target with side.
QORIZviSymbolicGroup_var HoldingGroup(const QORSpecPointing& pointing) {
  if (!pointing.object || !pointing.key) return {};
  const QORString name = pointing.key->GetName();
  if (As<QORIZviSymbolicGroup>(pointing.object) &&
      name == KeyName(&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_GroupTargets, pointing.object))
    return As<QORIZviSymbolicGroup>(pointing.object);
  if (As<QORIZviSymbolicGroupTargetWithSide>(pointing.object) &&
      name == KeyName(&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupTargetWithSide_FtrTarget, pointing.object))
    return As<QORIZviSymbolicGroup>(pointing.object->GetFather());
  return {};
}

}  // namespace

HRESULT QORMfSymbolicGroupTarget::GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QORMfSymbolicGroupTarget::GetAssignedSymbolicGroups"};
  groups.RemoveAll();
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  if (!access) return trail.Fail(1001);
  for (const QORSpecPointing& pointing : access->ListPointing())
    if (QORIZviSymbolicGroup_var group = HoldingGroup(pointing)) groups.Append(group);
  groups.RemoveDuplicates();
  return S_OK;
}

HRESULT QORMfSymbolicGroupTarget::HasSide(bool& hasSide) {
  hasSide = false;
  return S_OK;
}
