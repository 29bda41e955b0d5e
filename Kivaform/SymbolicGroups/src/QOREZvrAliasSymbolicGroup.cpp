// The shown name of a symbolic group: reading and setting its alias.

#include "Kivaform/SymbolicGroups/QOREZvrAliasSymbolicGroup.h"

#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrAliasSymbolicGroup).Kind(4).Component("Kivaform").Extends("SymbolicGroup").Answers<QORIAlias>();

using namespace SGAttributes;

// The stored name wins. An empty one falls back to the feature's display name, and the result is
// an empty string when the attributes cannot be reached or the object is no feature, so callers
// must accept an empty alias.
QORUnicodeString QOREZvrAliasSymbolicGroup::GetAlias() {
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return {};
  const QORUnicodeString name = access->GetString(Keys::GetKeySymbolicGroup_Name(access));
  if (!name.IsEmpty()) return name;
  const QORISpecObject_var feature = As<QORISpecObject>(Identity());
  return feature ? feature->GetDisplayName() : QORUnicodeString();
}

void QOREZvrAliasSymbolicGroup::SetAlias(const QORUnicodeString&) {}
