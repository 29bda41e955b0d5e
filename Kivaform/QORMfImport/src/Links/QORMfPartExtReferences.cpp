// The features of a part that reference other parts.

#include "Kivaform/QORMfImport/QORMfPartExtReferences.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

QOR_REGISTER(QORMfPartExtReferences).Kind(2).Extends("MechanicalPart").Answers<QORIMfPartExtReferences>();

namespace {
/// The feature that holds the input: its father, or, for an input that the part aggregates in its list, the
/// import that reads it.
QORISpecObject_var HolderOf(const QORISpecObject_var& input, const QORISpecObject_var& part) {
  const QORISpecObject_var father = input->GetFather();
  if (!father || father != part) return father;
  const QORListValQORISpecAttribute_var pointing =
      input->InverseAttrLink(QORIMechanicalImportInternal::InterfaceName(), "FromExternalSpecification", "");
  return pointing.Size() > 0 && pointing[1] ? pointing[1]->GetOwner() : QORISpecObject_var();
}
}  // namespace

void QORMfPartExtReferences::ListExternalReferences(QORListValQORISpecObject_var& features) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) return;
  const auto part = As<QORISpecObject>(access);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(access);
  const int count = key ? access->GetListSize(key) : 0;
  for (int index = 1; index <= count; ++index) {
    const QORISpecObject_var input = access->GetSpecObject(key, index);
    if (const QORISpecObject_var holder = input ? HolderOf(input, part) : QORISpecObject_var()) features.Append(holder);
  }
}
