// The shown name of a duplicator: reading and renaming its alias.

#include "Kivaform/QORZvrServices/QOREZvrDuplicateObjectAlias.h"

#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"

// Answers QORIAlias for a duplicator by forwarding both calls to the alias kept on the
// QORZvrDuplicateObject found behind Identity().
QOR_REGISTER(QOREZvrDuplicateObjectAlias).Kind(4).Extends("QORZvrDuplicateObject").Answers<QORIAlias>();

namespace {

QORZvrDuplicateObject* DuplicatorOf(QORBaseUnknown* object) { return dynamic_cast<QORZvrDuplicateObject*>(object); }

}  // namespace

void QOREZvrDuplicateObjectAlias::SetAlias(const QORUnicodeString& name) {
  // An identity that is not a duplicator casts to null: the name is then dropped silently, and
  // GetAlias answers an empty string.
  if (auto* duplicator = DuplicatorOf(Identity())) duplicator->SetDuplicatorAlias(name);
}

QORUnicodeString QOREZvrDuplicateObjectAlias::GetAlias() {
  auto* duplicator = DuplicatorOf(Identity());
  return duplicator ? duplicator->GetDuplicatorAlias() : QORUnicodeString();
}
