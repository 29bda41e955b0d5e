#pragma once
// The key set of the symbolic-group features: the key of each declared attribute, asked of a feature's
// attribute access by the attribute's name. Each answers empty when the feature's type does not declare it.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"

class QORKeySetKivoSymbolicGroup {
 public:
  static QORISpecAttrKey_var GetKeySymbolicGroupFeature_ChildrenList(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroupFeature_AlgoConfiguration(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroup_Name(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroup_GroupTargets(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroup_GroupTargetsWithSide(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroupReference_SymbolicGroup(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroupReference_ReferencedPathName(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroupTargetWithSide_FtrTarget(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeySymbolicGroupTargetWithSide_Side(const QORISpecAttrAccess_var& access);
};
