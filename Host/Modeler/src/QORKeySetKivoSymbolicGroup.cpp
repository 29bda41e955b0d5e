// The key set of the symbolic-group features: each getter names one declared attribute.

#include "Host/Modeler/QORKeySetKivoSymbolicGroup.h"

namespace {
QORISpecAttrKey_var Key(const QORISpecAttrAccess_var& access, const char* name) {
  return access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
}
}  // namespace

QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupFeature_ChildrenList(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_ChildrenList");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupFeature_AlgoConfiguration(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_AlgoConfiguration");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_Name(const QORISpecAttrAccess_var& access) {
  return Key(access, "_Name");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_GroupTargets(const QORISpecAttrAccess_var& access) {
  return Key(access, "_GroupTargets");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_GroupTargetsWithSide(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_GroupTargetsWithSide");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupReference_SymbolicGroup(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_SymbolicGroup");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupReference_ReferencedPathName(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_ReferencedPathName");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupTargetWithSide_FtrTarget(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_FtrTarget");
}
QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupTargetWithSide_Side(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "_Side");
}
