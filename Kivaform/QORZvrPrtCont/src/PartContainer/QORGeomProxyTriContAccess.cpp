// The geometry and B-rep containers of the feature-access proxy container.

#include "Kivaform/QORZvrPrtCont/QORGeomProxyTriContAccess.h"

#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"

// Answers the container triple of a proxy container: the proxy itself is the specification, and
// the other two are searched among its members with creation switched off. The outputs are
// assigned only when both are found, so a failure leaves the caller's handles unchanged.
QOR_REGISTER(QORGeomProxyTriContAccess).Kind(2).Extends("QORCtorProxyCont").Answers<QORITriContAccess>();

HRESULT QORGeomProxyTriContAccess::GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry,
                                               QORIContainer_var& brep) {
  const auto proxy = As<QORIContainer>(Identity());
  if (!proxy) return E_FAIL;
  QORIContainer_var foundGeometry, foundBRep;
  GetGeomProxyGeomCont(proxy.Get(), 0, foundGeometry, nullptr);
  GetGeomProxyBRepCont(proxy.Get(), 0, foundBRep);
  if (!foundGeometry || !foundBRep) return E_FAIL;
  specification = proxy;
  geometry = foundGeometry;
  brep = foundBRep;
  return S_OK;
}
