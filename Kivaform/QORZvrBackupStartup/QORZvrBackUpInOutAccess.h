#pragma once
// The in and out access of a back-up shape feature, read from the attributes that play its result in and
// result out. Every query answers S_OK and leaves its argument alone when it finds nothing.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfInOutAccessImpl.h"

class QORZvrBackUpInOutAccess : public QORMfInOutAccessImpl {
  QOR_CLASS(QORZvrBackUpInOutAccess);

 public:
  HRESULT GetFeatureInOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetBodyInOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;
  HRESULT GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;
};
