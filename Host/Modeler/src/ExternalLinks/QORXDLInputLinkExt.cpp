// A link across documents seen as a document link: its source, target and the target's moniker.

#include "Host/Modeler/ExternalLinks/QORXDLInputLinkExt.h"

#include "Host/Product/QORXDLLinks.h"

// Answers the external-link interface for a cross-document link by forwarding target and moniker
// requests to the link's own interface, and gives the link itself as the source.
QOR_REGISTER(QORXDLInputLinkExt).Kind(2).Extends(kXDLLinkType).Answers<QORIExternalLink>();

HRESULT QORXDLInputLinkExt::GetLinkTarget(QORBaseUnknown_var& target, int load) {
  const auto link = As<QORIXDLInput>(QORBaseUnknown_var(Identity()));
  target = {};
  // Any non-zero `load` is passed on as 1, so 2 and 1 ask for the same thing.
  return link ? link->GetPointedElement(target, load ? 1 : 0) : E_FAIL;
}

HRESULT QORXDLInputLinkExt::GetLinkSource(QORBaseUnknown_var& source) {
  source = QORBaseUnknown_var(Identity());
  return S_OK;
}

HRESULT QORXDLInputLinkExt::GetTargetMoniker(_SEQUENCE_octet& moniker) {
  const auto link = As<QORIXDLInput>(QORBaseUnknown_var(Identity()));
  // Emptied first, so a failure to get the link interface cannot leave an earlier moniker behind.
  moniker.clear();
  return link ? link->GetTargetMoniker(moniker) : E_FAIL;
}

HRESULT QORXDLInputLinkExt::IsLinkListed(int& listed) {
  listed = 0;
  return S_OK;
}
