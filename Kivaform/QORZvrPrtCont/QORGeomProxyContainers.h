#pragma once
// The geometry and B-rep containers of a part's geometry-proxy container, where the proxies of the part
// record what their targets look like.

#include "Host/Documents/QORIContainer.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// The B-rep container among the proxy container's members, made when `create` is set and there is none.
/// E_POINTER without container, E_FAIL when none is found or made.
HRESULT GetGeomProxyBRepCont(QORIContainer* container, int create, QORIContainer_var& brep);
/// The same for the geometry container; a linkable object given binds its document's geometry settings.
HRESULT GetGeomProxyGeomCont(QORIContainer* container, int create, QORIContainer_var& geometry,
                             QORBaseUnknown* linkable);
