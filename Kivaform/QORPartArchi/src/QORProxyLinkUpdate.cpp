// The new solve of the external links of the feature-access proxy container, on the document framework's
// request.

#include "Kivaform/QORPartArchi/QORProxyLinkUpdate.h"

#include "Host/Features/QORSpecLinkServices.h"

QOR_REGISTER(QORProxyLinkUpdate).Kind(3).Extends("QORCtorProxyCont").Answers<QORIOmbContainerLinksUpdate>();

HRESULT QORProxyLinkUpdate::UpdateLinks() {
  const auto container = As<QORIContainer>(Identity());
  if (!container) return E_FAIL;
  QORSpecLinkServices::ForceSolveExternalLinks(container.Get());
  return S_OK;
}
