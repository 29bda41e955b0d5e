#pragma once
// Gives the feature-access proxy container the geometry and B-rep containers that complete its structure.
//
// An extension of the late type "QORCtorProxyCont".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrPrtCont/QORITriContAccess.h"

class QORGeomProxyTriContAccess : public QORITriContAccess {
  QOR_CLASS(QORGeomProxyTriContAccess);

 public:
  /// The proxy container, its geometry and its B-rep container, none made here; E_FAIL when one is missing.
  HRESULT GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry, QORIContainer_var& brep) override;
};
