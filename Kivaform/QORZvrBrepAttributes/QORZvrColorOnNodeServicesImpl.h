#pragma once
// The component "ZvrColorOnNodeServices": its creation extension and the extension that answers its
// interface over the static colour services on nodes; neither keeps data.

#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QORZvrColorOnNodeServicesCreateInstance, "ZvrColorOnNodeServices");

class QORZvrColorOnNodeServicesImpl : public QORIZvrColorOnNodeServices {
  QOR_CLASS(QORZvrColorOnNodeServicesImpl);

 public:
  /// E_FAIL for a feature whose colours are not on nodes; otherwise the static service.
  HRESULT UpdateMyNodeAndScopeProperty(const QORBaseUnknown_var& feature, const int& full) override;
  HRESULT ManageDelegatedBRepFeatureAtUpdate(const QORBaseUnknown_var& feature) override;
  /// Values the object's scope from its visual properties, then recomputes the colour and opacity of its
  /// nodes through the colour-on-context component.
  HRESULT RefreshMyNodeAndScopeProperty(const QORBaseUnknown_var& object) override;
};
