// The read side of a reference: its path name and the group it designates.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupReference.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrSymbolicGroupReference)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupReference")
    .Answers<QORIZviSymbolicGroupReference, QORIZviSymbolicGroupModelElement>();

using namespace SGAttributes;

HRESULT QOREZvrSymbolicGroupReference::GetReferencedPathName(QORListValQORUnicodeString& path) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupReference::GetReferencedPathName"};
  path.RemoveAll();
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  const QORListValQORUnicodeString stored =
      access->GetListOfStrings(Keys::GetKeySymbolicGroupReference_ReferencedPathName(access));
  if (stored.Size() == 0) return trail.Fail(1002);
  for (const QORUnicodeString& name : stored) {
    if (name.IsEmpty()) {
      path.RemoveAll();
      return trail.Fail(1003);
    }
    path.Append(name);
  }
  return S_OK;
}

HRESULT QOREZvrSymbolicGroupReference::GetSymbolicGroup(QORIZviSymbolicGroup_var& group) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupReference::GetSymbolicGroup"};
  group = {};
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  group = As<QORIZviSymbolicGroup>(Feature(access, Keys::GetKeySymbolicGroupReference_SymbolicGroup(access)));
  return group ? S_OK : S_FALSE;
}
