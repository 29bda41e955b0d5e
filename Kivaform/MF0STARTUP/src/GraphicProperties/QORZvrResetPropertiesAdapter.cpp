// The reset of a feature's graphic properties: on its geometry, globally, on its children, on its colour
// B-rep features, on federated elements and on scope nodes.

#include "Kivaform/MF0STARTUP/QORZvrResetPropertiesAdapter.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesFederator.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QORZvrResetPropertiesAdapter).Component("Kivaform");

namespace {

/// The property that marks a B-rep feature made only to carry a colour.
constexpr const char* kFeatureForColor = "FeatureForColor";
/// The graphic-property action that resets a property.
constexpr int kResetPropertyAction = 2;
/// The colour-on-context component ({ADDBB98E-DE26-4E6C-8A36-3E9C0BDB3C39}), made by its class name.
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
/// The kinds of visu attribute that RemoveGNColorOnNode removes.
constexpr int kColorAttribute = 0;
constexpr int kOpacityAttribute = 1;

// Finds the object whose children include the colour features. A delegate named by the feature
// takes its place; if that delegate has no descendants interface the answer is null, with no
// return to the feature itself. The feature is used when it has no delegation, or when the
// delegation fails or names nothing.
QORIDescendants_var DescendantsForColorFeatures(QORIZviMechanicalFeature* feature) {
  const QORBaseUnknown_var object(feature);
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(object)) {
    QORBaseUnknown_var delegate;
    if (SUCCEEDED(delegation->GetFeatureForSubElementAgregation(delegate)) && delegate)
      return As<QORIDescendants>(delegate);
  }
  return As<QORIDescendants>(object);
}

}  // namespace

// Calls go through the interface the object answers with, not directly to this class, so another
// implementation on the object is respected. The answer is S_OK whatever the two resets return.
HRESULT QORZvrResetPropertiesAdapter::DeleteVisProperties(int withChildren, QORListValQORBaseUnknown_var& list) {
  const auto self = As<QORIZviResetProperties>(QORBaseUnknown_var(Identity()));
  if (self) self->DeleteGlobalVisProperties();
  if (withChildren && self) self->DeleteChildrenVisProperties(list);
  return S_OK;
}

HRESULT QORZvrResetPropertiesAdapter::DeleteGlobalVisProperties() {
  QORZVServicesForVisu::FindAndDeleteVisProperties(QORBaseUnknown_var(Identity()));
  return S_OK;
}

// Resets in order: the feature's own colour features, those of the elements it colours, its
// federated elements, and last the scope nodes. Without a federator it answers E_FAIL, but by then
// the feature's own colour features are already gone.
HRESULT QORZvrResetPropertiesAdapter::DeleteChildrenVisProperties(QORListValQORBaseUnknown_var& list) {
  const auto spec = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  const auto feature = As<QORIZviMechanicalFeature>(spec);
  if (!feature) return E_FAIL;
  DeleteFtrBrepsForColor(feature.Get());

  const auto federator = As<QORIZviVisPropertiesFederator>(spec);
  if (!federator) return E_FAIL;
  QORListValQORBaseUnknown_var toColor;
  if (federator->GetGeometricalElementsToColor(toColor) == S_OK)
    for (const QORBaseUnknown_var& element : toColor)
      if (const auto colored = As<QORIZviMechanicalFeature>(element)) DeleteFtrBrepsForColor(colored.Get());
  QORListValQORBaseUnknown_var federated;
  // Only an exact S_OK counts as a filled list; S_FALSE is treated like a failure and the elements
  // are passed over.
  if (federator->GetFederatedElements(federated) == S_OK) ResetFederatedElements(federated, list);

  // An import without link keeps the colours on its nodes. Any answer other than S_OK, a failure
  // included, leads to their removal.
  if (QORZvrBRepAttributeServices::IsImportWithoutLink(spec) != S_OK) RemoveColorsOnScopeNodes(spec);
  return S_OK;
}

// Having nothing to delete is a success: a null feature or one without descendants answers S_OK.
HRESULT QORZvrResetPropertiesAdapter::DeleteFtrBrepsForColor(QORIZviMechanicalFeature* feature) {
  if (!feature) return S_OK;
  const auto descendants = DescendantsForColorFeatures(feature);
  if (!descendants) return S_OK;
  const QORListValQORISpecObject_var brepFeatures = descendants->GetDirectChildren("QORIMfBRep");
  // With no B-rep children, the colour of a live shape feature is taken off through its nodes
  // instead. This is not tried when there are B-rep children, even if none of them carries the
  // colour mark.
  if (brepFeatures.Size() == 0) {
    const QORBaseUnknown_var owner = descendants;
    if (QORZvlColor::BelongsToLiveShapeStructure(owner)) {
      QORListPtrQORBrpObject nodes;
      QORZvrColorOnBrpFtrServices::RemoveColorOnNodeForLiveShapeFeature(As<QORISpecObject>(owner), nodes);
      nodes.RemoveAll();
    }
    return S_OK;
  }
  // The list was gathered before the loop, so removing a feature from its father does not disturb
  // the walk.
  for (const QORISpecObject_var& brepFeature : brepFeatures) {
    const auto property = As<QORIProperty>(brepFeature);
    // B-rep features without the mark serve another purpose and are kept.
    if (property && property->HasProperty(kFeatureForColor)) DeleteColorBRepFeature(brepFeature);
  }
  return S_OK;
}

// Resets the properties while the feature still exists, then removes it. The father removes it if
// there is one; a feature without a father is removed through its own life cycle.
void QORZvrResetPropertiesAdapter::DeleteColorBRepFeature(const QORISpecObject_var& brepFeature) {
  unsigned int status = 0;
  unsigned short flags = 0;
  QORZvrColorOnFeatureServices::Dispatch(brepFeature, kResetPropertyAction, QORVPAllPropertyType,
                                         QORVisPropertiesValues(), status, flags, 0, {});
  if (const QORISpecObject_var father = brepFeature->GetFather()) {
    father->Remove(brepFeature, 0);
  } else if (const auto life = As<LifeCycleObject>(brepFeature)) {
    life->remove(0);
  }
}

// Asks each element to reset itself with its children, so the reset goes down through nested
// federations. The same list is passed along all the way, and elements without the reset interface
// are skipped.
void QORZvrResetPropertiesAdapter::ResetFederatedElements(const QORListValQORBaseUnknown_var& elements,
                                                          QORListValQORBaseUnknown_var& list) {
  for (const QORBaseUnknown_var& element : elements)
    if (const auto reset = As<QORIZviResetProperties>(element)) reset->DeleteVisProperties(1, list);
}

// Where colours are kept on nodes, the context service resets them and the scope is not walked,
// even if the service could not be created. Otherwise colour and opacity are removed from each
// node of the feature's scope, as two separate attributes.
void QORZvrResetPropertiesAdapter::RemoveColorsOnScopeNodes(const QORISpecObject_var& feature) {
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(feature)) {
    if (const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices))
      colours->ResetBufferedGPOnFeatureNodes(feature, QORVPAllPropertyType);
    return;
  }
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!scope) return;
  for (QORBrpObject* node : scope->GetNodes()) {
    QORZvrBRepAttributeServices::RemoveGNColorOnNode(node, kColorAttribute, 0);
    QORZvrBRepAttributeServices::RemoveGNColorOnNode(node, kOpacityAttribute, 0);
  }
}
