#include "Host/Features/QORSpecLinkServices.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"

HRESULT QORSpecLinkServices::ForceSolveExternalLinks(QORIContainer* container) {
  if (!container) return E_POINTER;
  auto* links = dynamic_cast<QORContainer*>(container->GetImpl(0));
  if (!links) return E_FAIL;
  for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) links->DocumentOpened(open.Get());
  return S_OK;
}
