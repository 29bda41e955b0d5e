// The component through which other libraries reach the scope services of colours on naming nodes.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServicesImpl.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

// Exposes the colour scope services as a component that other libraries create through a
// registered interface. Two of its methods check that the feature keeps its colours on nodes and
// then hand over to the static services. The refresh method goes further: it initializes the scope
// from the feature's graphic properties, then resets the properties on the nodes through a
// separate context object.
constexpr const char* kLateType = "ZvrColorOnNodeServices";

bool ColorsOnNodes(const QORBaseUnknown_var& feature) {
  return QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(feature)) != 0;
}

}  // namespace

QOR_REGISTER_SERVICE(QORZvrColorOnNodeServicesCreateInstance, QORZvrColorOnNodeServicesImpl, QORIZvrColorOnNodeServices,
                     kLateType);

HRESULT QORZvrColorOnNodeServicesImpl::UpdateMyNodeAndScopeProperty(const QORBaseUnknown_var& feature,
                                                                    const int& full) {
  // The gate comes first, so a feature whose colours are not on nodes gets E_FAIL and its scope
  // stays untouched.
  if (!ColorsOnNodes(feature)) return E_FAIL;
  return QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(As<QORISpecObject>(feature), full);
}

HRESULT QORZvrColorOnNodeServicesImpl::ManageDelegatedBRepFeatureAtUpdate(const QORBaseUnknown_var& feature) {
  if (!ColorsOnNodes(feature)) return E_FAIL;
  return QORZvrColorOnNodeServices::ManageDelegatedBRepFeatureAtUpdate(As<QORISpecObject>(feature));
}

HRESULT QORZvrColorOnNodeServicesImpl::RefreshMyNodeAndScopeProperty(const QORBaseUnknown_var& object) {
  // Every failing exit passes its own number to the trail, which tells the steps apart; keep the
  // numbers distinct.
  constexpr QORTrail trail{"QORZvrColorOnNodeServicesImpl::RefreshMyNodeAndScopeProperty"};
  if (!object) return trail.Fail(100);
  if (!ColorsOnNodes(object)) return trail.Fail(150);
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return trail.Fail(200);
  int all = QORVPAllPropertyType;
  // The scope is initialized before the nodes are reset; a failure here leaves before the context
  // object is created.
  if (FAILED(QORZvrColorOnNodeServices::InitializeScopeWithFeatureGraphicProperties(feature, all)))
    return trail.Fail(400);
  const auto context = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  if (!context) return trail.Fail(600);
  context->Init(object);
  if (FAILED(context->ResetAllGPOnFeatureNodes())) return trail.Fail(500);
  return S_OK;
}
