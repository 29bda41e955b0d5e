// The parent-child descriptor of delegates: the attributes the dependency analysis ignores.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateParentChildDescriptor.h"

#include "Host/Modeler/Delegation/QORIZviDelegateAccess.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"

QOR_REGISTER(QORZvrDelegateParentChildDescriptor)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrDelegateObjectRoot")
    .Answers<QORIZvrParentChildDescriptor>();

int QORZvrDelegateParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  int ignored = 0;
  QORZvrGuardHostErrors(E_FAIL, [&] {
    const auto delegate = As<QORIZviDelegateAccess>(QORBaseUnknown_var(Identity()));
    if (!delegate || !key) return S_OK;
    QORIZviContract_var contract;
    if (FAILED(delegate->GetContract(contract)) || !contract) return S_OK;
    if (const auto descriptor = As<QORIZvrParentChildDescriptor>(contract))
      ignored = descriptor->IsAnIgnoredAttribute(key);
    return S_OK;
  });
  return ignored;
}
