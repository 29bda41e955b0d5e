// The key set of the symbolic-group features: each getter names one declared attribute, so the set is a
// table of getter and attribute.

#include "Host/Modeler/Groups/QORKeySetKivoSymbolicGroup.h"

#include "Host/Modeler/StartUps/QORKeySetTable.h"

// clang-format off
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupFeature_ChildrenList,         "_ChildrenList")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupFeature_AlgoConfiguration,    "_AlgoConfiguration")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroup_Name,                        "_Name")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroup_GroupTargets,                "_GroupTargets")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroup_GroupTargetsWithSide,        "_GroupTargetsWithSide")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupReference_SymbolicGroup,      "_SymbolicGroup")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupReference_ReferencedPathName, "_ReferencedPathName")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupTargetWithSide_FtrTarget,     "_FtrTarget")
QOR_KEY_SET_GETTER(QORKeySetKivoSymbolicGroup, SymbolicGroupTargetWithSide_Side,          "_Side")

// clang-format on
