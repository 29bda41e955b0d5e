#pragma once
// Lets the document framework solve again the external links of the feature-access proxy container.
//
// An extension of the late type "QORCtorProxyCont".

#include "Host/Documents/QORIOmbContainerLinksUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

class QORProxyLinkUpdate : public QORIOmbContainerLinksUpdate {
  QOR_CLASS(QORProxyLinkUpdate);

 public:
  /// E_FAIL when the extended object is no container.
  HRESULT UpdateLinks() override;
};
