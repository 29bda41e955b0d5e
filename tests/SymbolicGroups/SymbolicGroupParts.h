#pragma once
// Parts with symbolic groups built feature by feature, as stored: a set under the part, groups in child
// lists, plain targets and targets with side.

#include <initializer_list>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Groups/QORKeySetKivoSymbolicGroup.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Workbench/Builder/Part.h"

namespace SymbolicGroupParts {

using Keys = QORKeySetKivoSymbolicGroup;

inline QORIContainer_var Container(const Workbench::Part& part) {
  return As<QORIContainer>(part.Document()->Container("QORPrtCont"));
}

inline QORISpecObject_var Make(const Workbench::Part& part, const char* startUp) {
  QORISpecObject_var feature;
  QORZvrSymbolicGroupServices::InstanciateSGFeature(Container(part), startUp, QORZvrSymbolicGroupServices::kCatalog, "",
                                                    feature, 0);
  return feature;
}

inline QORISpecObject_var NewSet(const Workbench::Part& part) {
  const QORISpecObject_var set = Make(part, "SymbolicGroupSet");
  As<QORIDescendants>(part.PartFeature())->Append(set);
  return set;
}

inline void AppendLink(const QORISpecObject_var& owner, QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&),
                       const QORISpecObject_var& member) {
  const auto access = As<QORISpecAttrAccess>(owner);
  access->SetSpecObject(key(access), member.Get());
}

/// A group named `name` in the child list of `owner` (a set or a group).
inline QORISpecObject_var NewGroup(const Workbench::Part& part, const QORISpecObject_var& owner, const wchar_t* name) {
  const QORISpecObject_var group = Make(part, "SymbolicGroup");
  const auto access = As<QORISpecAttrAccess>(group);
  access->SetString(Keys::GetKeySymbolicGroup_Name(access), name);
  AppendLink(owner, &Keys::GetKeySymbolicGroupFeature_ChildrenList, group);
  return group;
}

inline void AddPlainTarget(const QORISpecObject_var& group, const QORISpecObject_var& element) {
  AppendLink(group, &Keys::GetKeySymbolicGroup_GroupTargets, element);
}

/// A stored target with side in `group`; no side when `side` is empty.
inline QORISpecObject_var AddTargetWithSide(const Workbench::Part& part, const QORISpecObject_var& group,
                                            const QORISpecObject_var& element, const QORISpecObject_var& side = {}) {
  const QORISpecObject_var target = Make(part, "SymbolicGroupTargetWithSide");
  const auto access = As<QORISpecAttrAccess>(target);
  access->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_FtrTarget(access), element.Get());
  if (side) access->SetSpecObject(Keys::GetKeySymbolicGroupTargetWithSide_Side(access), side.Get());
  AppendLink(group, &Keys::GetKeySymbolicGroup_GroupTargetsWithSide, target);
  return target;
}

inline QORListValQORUnicodeString Path(std::initializer_list<const wchar_t*> names) {
  QORListValQORUnicodeString path;
  for (const wchar_t* name : names) path.Append(name);
  return path;
}

inline QORIZviSymbolicGroupSet_var SetOf(const Workbench::Part& part) {
  QORIZviSymbolicGroupSet_var set;
  As<QORIZviPartAccess>(part.PartFeature())->GetSymbolicGroupSet(set);
  return set;
}

}  // namespace SymbolicGroupParts
