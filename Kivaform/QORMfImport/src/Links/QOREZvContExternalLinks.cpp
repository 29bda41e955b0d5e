// The external links of a part container for the document framework: the links of every member, those that
// members gather themselves included.

#include "Kivaform/QORMfImport/QOREZvContExternalLinks.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIPersistStorage.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"

QOR_REGISTER(QOREZvContExternalLinks).Kind(3).Component("Kivaform").Extends("QORPrtCont").Answers<QORIExternalLinks>();

HRESULT QOREZvContExternalLinks::ListExternalLinks(QORListValQORBaseUnknown_var& links) {
  const QORBaseUnknown_var self(Identity());
  if (const auto storage = As<QORIPersistStorage>(self); storage && storage->GetStorageState() != 0) return S_OK;
  const auto container = As<QORIContainer>(self);
  if (!container) return S_OK;
  for (const QORBaseUnknown_var& member : container->ListMembers(QORBaseUnknown::InterfaceName())) {
    if (const auto link = As<QORIExternalLink>(member)) links.Append(QORBaseUnknown_var(link));
    // A container answers its own links too: only members' own gatherings are taken in.
    if (const auto gathered = As<QORIExternalLinks>(member); gathered && member != self)
      gathered->ListExternalLinks(links);
  }
  return S_OK;
}
