// The read side of the set: its top-level groups and lookup of a group by path.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupSet.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrSymbolicGroupSet)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupSet")
    .Answers<QORIZviSymbolicGroupSet, QORIZviSymbolicGroupModelElement>();

HRESULT QOREZvrSymbolicGroupSet::GetGroup(const QORListValQORUnicodeString& path, QORIZviSymbolicGroup_var& group) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupSet::GetGroup"};
  if (path.Size() == 0) return trail.Fail(1001);
  group = {};
  const HRESULT found = QORZvrSymbolicGroupServices::RetrieveSymbolicGroupByPathName(
      As<QORIZviSymbolicGroupSet>(Identity()), path, group);
  if (FAILED(found)) return trail.Fail(1002);
  return group ? S_OK : S_FALSE;
}

HRESULT QOREZvrSymbolicGroupSet::GetDirectGroups(QORListValQORIZviSymbolicGroup_var& groups) {
  groups = SGAttributes::ChildGroups(SGAttributes::Access(Identity()));
  return S_OK;
}
