// The user-feature external view: the specific inputs of a shape body, and the restoration of a copy once
// an instance was made.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Knowledge/QORIParmRestore.h"
#include "Host/Knowledge/QORKnqRelation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Modeler/Update/QORIMfActivityRestore.h"
#include "Host/Product/QORICst.h"
#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"
#include "Kivaform/MF0STARTUP/src/QORZvrUdfExternalViewInternal.h"

using namespace QORZvrUdfViews;

namespace {

/// The constraints of this kind keep to their own block.
constexpr const char* kDysConstraint = "ConstraintDYS";
/// The attribute of a constraint that names the feature it belongs to.
constexpr const char* kConstraintFather = "father";
/// The kinds given to specific inputs: an attribute of the body, the body itself.
constexpr int kAttributeInput = 1;
constexpr int kFeatureInput = 2;

bool IsASolidShapeBody(const QORISpecObject_var& feature) {
  const auto behavior = As<QORIMf3DBehavior>(feature);
  return As<QORIShapeFeatureBody>(feature) && behavior && SUCCEEDED(behavior->IsASolid());
}

/// The feature an attribute designates: the feature it holds, or the owner of the attribute it holds.
QORISpecObject_var DesignatedFeature(const QORISpecAttribute_var& attribute) {
  const QORBaseUnknown_var held = attribute->GetObject();
  if (const auto feature = As<QORISpecObject>(held)) return feature;
  const auto heldAttribute = As<QORISpecAttribute>(held);
  return heldAttribute ? heldAttribute->GetOwner() : QORISpecObject_var();
}

template <class T>
void AppendValue(std::unique_ptr<QORList<T>>& list, const T& value) {
  if (!list) list = std::make_unique<QORList<T>>();
  list->Append(value);
}

}  // namespace

int QORZvrUdfExternalViewAdapter::IsInListOrUnderListMember(const QORISpecObject_var& feature,
                                                            const QORListValQORISpecObject_var* list) {
  if (!list) return 0;
  for (QORISpecObject_var current = feature; current; current = current->GetFather())
    if (list->Locate(current)) return 1;
  return 0;
}

bool QORZvrUdfExternalViewAdapter::HasGeometricalSetFatherIn(const QORListValQORISpecObject_var* features) {
  if (!features) return false;
  const QORISpecObject_var feature = Feature();
  const QORISpecObject_var part = PartOf(feature);
  for (QORISpecObject_var father = feature->GetFather(); father && father != part; father = father->GetFather())
    if (As<QORIZviGeometricalSet>(father) && features->Locate(father)) return true;
  return false;
}

HRESULT QORZvrUdfExternalViewAdapter::GetSpecificInputs(const QORListValQORISpecObject_var* features,
                                                        std::unique_ptr<QORListValQORISpecAttribute_var>& attributes,
                                                        std::unique_ptr<QORRawCollint>& attributeKinds,
                                                        SpecList& inputFeatures,
                                                        std::unique_ptr<QORRawCollint>& featureKinds) {
  const QORISpecObject_var feature = Feature();
  if (!feature) return S_OK;
  if (!As<QORIShapeFeatureBody>(feature)) {
    for (const QORISpecObject_var& component : ComponentsOf(feature))
      if (const auto view = ViewOf(component))
        view->GetSpecificInputs(features, attributes, attributeKinds, inputFeatures, featureKinds);
    return S_OK;
  }
  if (IsASolidShapeBody(feature))
    ListSolidBodyInputs(features, attributes, attributeKinds, inputFeatures, featureKinds);
  return S_OK;
}

void QORZvrUdfExternalViewAdapter::ListSolidBodyInputs(const QORListValQORISpecObject_var* features,
                                                       std::unique_ptr<QORListValQORISpecAttribute_var>& attributes,
                                                       std::unique_ptr<QORRawCollint>& attributeKinds,
                                                       SpecList& inputFeatures,
                                                       std::unique_ptr<QORRawCollint>& featureKinds) {
  const QORISpecObject_var feature = Feature();
  const auto body = As<QORIShapeFeatureBody>(feature);
  // An input that comes from a copied feature, or that nothing designates under a copied set, stays inside.
  const auto isInput = [&](const QORISpecObject_var& designated) {
    return designated ? !IsInListOrUnderListMember(designated, features) : !HasGeometricalSetFatherIn(features);
  };
  if (const auto plugs = body->GetBodyINAttributes())
    for (const QORISpecAttribute_var& plug : *plugs) {
      if (!plug || !isInput(DesignatedFeature(plug))) continue;
      AppendValue(attributes, plug);
      AppendValue(attributeKinds, kAttributeInput);
    }
  const QORIShapeFeatureBody_var next = body->GetNextShape();
  if (!isInput(As<QORISpecObject>(next))) return;
  AppendMakingList(inputFeatures, feature);
  AppendValue(featureKinds, kFeatureInput);
}

HRESULT QORZvrUdfExternalViewAdapter::RestoreOnInstanciation(const QORListValQORISpecObject_var* features, int mode) {
  const QORISpecObject_var feature = Feature();
  if (!feature) return S_OK;
  if (As<QORICstInternal>(feature) && !feature->Identity()->IsAKindOf(kDysConstraint)) RestoreConstraint(mode);
  if (As<QORIParmRestore>(feature)) RestoreParameter();
  if (As<QORIKnqRelation>(feature) && QORKnqRelation::HasFeaturesInside(feature) && feature->IsUpToDate({}))
    feature->SetUpToDate(0);
  if (const auto activity = As<QORIMfActivityRestore>(feature)) activity->RestoreActivitySubscription();
  for (const QORISpecObject_var& component : ComponentsOf(feature))
    if (const auto view = ViewOf(component)) view->RestoreOnInstanciation(features, mode);
  return S_OK;
}

void QORZvrUdfExternalViewAdapter::RestoreConstraint(int mode) {
  const QORISpecObject_var feature = Feature();
  const auto constraint = As<QORICstInternal>(feature);
  if (mode != 0) {
    constraint->RestoreLinks();
    return;
  }
  if (constraint->GetBloc()) return;
  const QORISpecObject_var part = PartOf(feature);
  if (const auto bloc = As<QORIBloc>(part)) bloc->AddConstraint(feature);
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto father = AttributeKeyOf(access, kConstraintFather);
  if (part && father && !access->TestAttributeValue(father)) access->SetSpecObject(father, part.Get());
}

void QORZvrUdfExternalViewAdapter::RestoreParameter() {
  const QORISpecObject_var feature = Feature();
  const auto relation = As<QORIKnqRelation>(feature);
  // The restore may switch the relation on or off; it keeps the state it had.
  const int active = relation ? relation->IsActivated() : 0;
  As<QORIParmRestore>(feature)->Restore();
  if (relation) relation->Activate(active);
}
