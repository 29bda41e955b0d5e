// The read side of a group: name, direct targets, parent and child groups.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroup.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrSymbolicGroup)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroup")
    .Answers<QORIZviSymbolicGroup, QORIZviSymbolicGroupModelElement>();

using namespace SGAttributes;

HRESULT QOREZvrSymbolicGroup::GetName(QORUnicodeString& name) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroup::GetName"};
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  name = access->GetString(Keys::GetKeySymbolicGroup_Name(access));
  if (name.IsEmpty()) return trail.Fail(1002);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroup::GetGroupDirectTargets(QORListValQORIZviSymbolicGroupTarget_var& targets) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroup::GetGroupDirectTargets"};
  targets.RemoveAll();
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  for (const auto& key :
       {Keys::GetKeySymbolicGroup_GroupTargets(access), Keys::GetKeySymbolicGroup_GroupTargetsWithSide(access)})
    for (const QORISpecObject_var& member : Features(access, key))
      if (QORIZviSymbolicGroupTarget_var target = As<QORIZviSymbolicGroupTarget>(member)) targets.Append(target);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroup::GetParentModelElement(QORIZviSymbolicGroupModelElement_var& parent) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroup::GetParentModelElement"};
  parent = {};
  const QORISpecObject_var feature = As<QORISpecObject>(Identity());
  if (!feature) return trail.Fail(1001);
  const QORISpecObject_var father = feature->GetFather();
  if (!father) return S_FALSE;
  parent = As<QORIZviSymbolicGroupModelElement>(father);
  if (!parent) return trail.Fail(1002);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroup::GetDirectChildGroups(QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroup::GetDirectChildGroups"};
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  groups.Append(ChildGroups(access));
  return S_OK;
}
