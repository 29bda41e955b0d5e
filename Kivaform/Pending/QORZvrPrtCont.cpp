// Services of the part container whose own code is not written yet.

#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Kivaform/QORZvrPrtCont/QORVisuBodyIterator.h"

// The containers of the geometry-proxy container are not looked up yet.
HRESULT GetGeomProxyBRepCont(QORIContainer* container, int, QORIContainer_var& brep) {
  brep = {};
  return container ? E_NOTIMPL : E_POINTER;
}

HRESULT GetGeomProxyGeomCont(QORIContainer* container, int, QORIContainer_var& geometry, QORBaseUnknown*) {
  geometry = {};
  return container ? E_NOTIMPL : E_POINTER;
}

// The iterator over a visu-body container's tags is not written yet: none is made.
std::unique_ptr<QORVisuBodyIteratorBase> QORVisuBodyIterator::Make(const QORHandle<QORDocument>&,
                                                                   const QORRawCollQORULONG32&) {
  return nullptr;
}
