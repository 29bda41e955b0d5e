// The binding of a symbolic link's identifier to the access it names, in a part document's B-rep container.

#include "Kivaform/QORZvrBrepAccess/QORMfBrpContainerLinkBinderExt.h"

#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

QOR_REGISTER(QORMfBrpContainerLinkBinderExt)
    .Kind(2)
    .Extends("QORMFBRP")
    .Component("Kivaform")
    .Answers<QORILinkBinder>();

QORBaseUnknown_var QORMfBrpContainerLinkBinderExt::BindIdentifier(const std::vector<unsigned char>& identifier) {
  QORIBRepAccess_var access;
  if (FAILED(QORMfSymbolicLinkServices::ResolveIdentifier(identifier, nullptr, QORBaseUnknown_var(Identity()), access)))
    return {};
  return access;
}
