// The key set of the symbolic-group features: each getter names one declared attribute, so the set is a
// table of getter and attribute.

#include "Host/Modeler/QORKeySetKivoSymbolicGroup.h"

namespace {
QORISpecAttrKey_var Key(const QORISpecAttrAccess_var& access, const char* name) {
  return access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
}
}  // namespace

// clang-format off
#define QOR_SYMBOLIC_GROUP_KEY(getter, attribute)                                                       \
  QORISpecAttrKey_var QORKeySetKivoSymbolicGroup::GetKey##getter(const QORISpecAttrAccess_var& access) { \
    return Key(access, attribute);                                                                       \
  }

QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupFeature_ChildrenList,         "_ChildrenList")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupFeature_AlgoConfiguration,    "_AlgoConfiguration")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroup_Name,                        "_Name")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroup_GroupTargets,                "_GroupTargets")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroup_GroupTargetsWithSide,        "_GroupTargetsWithSide")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupReference_SymbolicGroup,      "_SymbolicGroup")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupReference_ReferencedPathName, "_ReferencedPathName")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupTargetWithSide_FtrTarget,     "_FtrTarget")
QOR_SYMBOLIC_GROUP_KEY(SymbolicGroupTargetWithSide_Side,          "_Side")

#undef QOR_SYMBOLIC_GROUP_KEY
// clang-format on
