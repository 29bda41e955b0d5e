// The naming context of the feature B-rep container: finding the object a link names.

#include "Kivaform/QORZvrBrepMAccess/QORMfBrpContainerNamingExt.h"

#include <algorithm>
#include <cctype>

#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

QOR_REGISTER(QORMfBrpContainerNamingExt).Kind(2).Component("Kivaform").Extends("QORMFBRP").Answers<QORINamingContext>();

namespace {

constexpr HRESULT kNamesNothing = static_cast<HRESULT>(0x80040A05);

}  // namespace

bool QORMfBrpContainerNamingExt::NamesAFeature(const std::vector<unsigned char>& identifier) {
  // A member of a container is named by the container's name, a zero byte and its number on four octets.
  constexpr std::size_t kNumberOctets = 4;
  if (identifier.size() <= kNumberOctets + 1) return false;
  const auto nameEnd = identifier.end() - static_cast<long>(kNumberOctets + 1);
  if (*nameEnd != 0) return false;
  return std::all_of(identifier.begin(), nameEnd, [](unsigned char octet) { return std::isprint(octet) != 0; });
}

QORBaseUnknown_var QORMfBrpContainerNamingExt::FindObject(const std::vector<unsigned char>& identifier,
                                                          const char* interfaceName, HRESULT& status) {
  QORBaseUnknown_var object = QORBrpContainerNamingExt::FindObject(identifier, interfaceName, status);
  if (object || status == E_NOINTERFACE || NamesAFeature(identifier)) return object;
  // Any other octets are a delegate's identifier, which names no member: its failures are a member not found.
  status = SUCCEEDED(GetObject(identifier, nullptr, object)) ? S_OK : E_FAIL;
  if (!object || !interfaceName) return object;
  if (QORQueryAnswerer(object.Get(), interfaceName)) return object;
  status = E_NOINTERFACE;
  return {};
}

HRESULT QORMfBrpContainerNamingExt::GetObject(const _SEQUENCE_octet& identifier, QORIBindParameters* bind,
                                              QORBaseUnknown_var& object) {
  object = nullptr;
  const QORBaseUnknown_var context(Identity());
  QORIZvlDelegateIdentifier_var delegateIdentifier;
  if (FAILED(QORZvrDelegateObjectServices::CreateDelegateIdentifier(identifier, context, delegateIdentifier)) ||
      !delegateIdentifier) {
    QORSysBftier(100, "QORMfBrpContainerNamingExt::GetObject_B", 0);
    return E_FAIL;
  }
  const HRESULT found = delegateIdentifier->GetObject(bind, context, object);
  if (SUCCEEDED(found)) return object ? S_OK : kNamesNothing;
  if (found != E_INVALIDARG) return found;
  // An identifier without contract is a plain symbolic link: the octets of what it names.
  _SEQUENCE_octet link;
  delegateIdentifier->GetOctets(1, context, link);
  QORIBRepAccess_var access;
  const HRESULT resolved = QORMfSymbolicLinkServices::ResolveIdentifier(link, bind, context, access);
  if (!access) return kNamesNothing;
  object = access;
  return resolved;
}
