// Services of the part container whose own code is not written yet.

#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"

// What a change of visual properties reaches is not computed yet.
HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody(const QORBaseUnknown_var&, unsigned char,
                                                                            const QORUnicodeString&,
                                                                            QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}

HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(const QORBaseUnknown_var&, unsigned char,
                                                                            const QORUnicodeString&,
                                                                            QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}

// The containers of the geometry-proxy container are not looked up yet.
HRESULT GetGeomProxyBRepCont(QORIContainer* container, int, QORIContainer_var& brep) {
  brep = {};
  return container ? E_NOTIMPL : E_POINTER;
}

HRESULT GetGeomProxyGeomCont(QORIContainer* container, int, QORIContainer_var& geometry, QORBaseUnknown*) {
  geometry = {};
  return container ? E_NOTIMPL : E_POINTER;
}
