// The host's generic navigation of specifications answered for geometry: the related elements, next step,
// initial and final specifications of 3D elements and of solids.

#include "Kivaform/MF0GEOM/QORMfGenNavigators.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

QOR_REGISTER(QORMf3DGenNavigator).Kind(4).Extends("GeometricalElement3D").Answers<QORISpecNavigator>();
QOR_REGISTER(QORMfSolidGenNavigator)
    .Kind(4)
    .Extends("Solid")
    .AnswersWhen<QORISpecNavigator>(QORMfSolidSpecNavigatorPreCond);

namespace {

/// The unfolded view, under its name or its constant.
bool IsUnfolded(const QORUnicodeString& view) {
  return view == QORUnicodeString(L"Unfolded") || view == MfUnfoldedView;
}

/// The attribute of that name of the object, when it is a feature and has one.
QORISpecAttribute_var AttributeOf(const QORBaseUnknown_var& object, const char* name) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->GetAttribute(name) : QORISpecAttribute_var();
}

/// What a root set's output attribute gives for the solid `last` of that set: the unfolded result of `last`,
/// or the output of the set, else that of `last`, else `last` itself.
void ResultInRootSet(const QORUnicodeString& view, const QORBaseUnknown_var& root, const QORISpecObject_var& last,
                     QORISpecObject_var& result) {
  QORISpecAttribute_var attribute;
  if (IsUnfolded(view)) {
    if (last) attribute = last->GetAttribute("ResultOUT_TwbFP");
  } else {
    attribute = AttributeOf(root, "ResultOUT");
    if (!attribute && last) attribute = last->GetAttribute("ResultOUT");
    if (!attribute) result = last;
  }
  if (attribute) result = As<QORISpecObject>(attribute->GetObject());
}

/// The root set of the object as a body, with the last solid it updated; false when the root is no body.
bool LastSolidOfRootSet(QORBaseUnknown* object, const QORBaseUnknown_var& reference, QORBaseUnknown_var& root,
                        QORISpecObject_var& last) {
  QORZvrSetServices::GetRootSet(QORBaseUnknown_var(object), root, reference);
  const auto tool = As<QORIMechanicalTool>(root);
  if (!tool) return false;
  last = tool->GetLastUpdatedSolid();
  return true;
}

/// The boolean operation among the pointings of a volume that lies in the volume's own ordered root.
QORBaseUnknown_var BooleanOfSameRoot(const QORBaseUnknown_var& volume, const QORListValQORBaseUnknown_var& pointings) {
  const QORBaseUnknown_var root = QORZvrSetServices::GetOrderedRoot(volume);
  for (const auto& pointing : pointings)
    if (As<QORIPrtBooleanOperation>(pointing) && QORZvrSetServices::GetOrderedRoot(pointing) == root) return pointing;
  return {};
}

}  // namespace

HRESULT QORMf3DGenNavigator::ListInitialSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var& specs) {
  return ListRelated(true, specs);
}

HRESULT QORMf3DGenNavigator::ListFinalSingleSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var& specs) {
  return ListRelated(false, specs);
}

HRESULT QORMf3DGenNavigator::ListRelated(bool parents, QORListValQORBaseUnknown_var& specs) {
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  if (!behaviour) return S_OK;
  if (SUCCEEDED(behaviour->IsAShape())) return E_NOTIMPL;
  const QORHandle<QORIStructureAnalyse> analyse = As<QORIStructureAnalyse>(Identity());
  QORListValQORBaseUnknown_var related;
  if (parents)
    analyse->AnalyseDirectParents(QORISpecObject::InterfaceName(), related);
  else
    analyse->AnalyseDirectChildren(QORISpecObject::InterfaceName(), related);
  for (const auto& element : related)
    if (As<QORI3DGeometricalElement>(element) && !As<QORISketch>(element)) specs.Append(element);
  return S_OK;
}

HRESULT QORMf3DGenNavigator::GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next,
                                         QORISpecObject_var& result, const QORBaseUnknown_var& context) {
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  if (!behaviour) return S_OK;
  if (SUCCEEDED(behaviour->IsAShape())) return StepOfShape(view, next, result, context);
  if (FAILED(behaviour->IsASolid())) return S_OK;
  QORBaseUnknown_var root;
  QORISpecObject_var last;
  if (!LastSolidOfRootSet(Identity(), context, root, last)) return S_OK;
  next = QORBaseUnknown_var(last);
  ResultInRootSet(view, root, last, result);
  return S_OK;
}

HRESULT QORMf3DGenNavigator::StepOfShape(const QORUnicodeString& view, QORBaseUnknown_var& next,
                                         QORISpecObject_var& result, const QORBaseUnknown_var& context) {
  const QORBaseUnknown_var self(Identity());
  QORBaseUnknown_var last;
  HRESULT code = QORZvrAbsorptionServices::GetLastAbsorbing(self, last);
  if (code == S_FALSE) {
    next = self;
    code = S_OK;
  } else {
    next = last;
  }
  result = As<QORISpecObject>(next);
  const auto volume = As<QORIMf3DBehavior2>(result);
  if (!volume || FAILED(volume->IsAVolume())) return code;
  QORListValQORBaseUnknown_var pointings;
  if (QORZvrSpecificationServices::GetPublicPointings(QORBaseUnknown_var(result), pointings, nullptr, 0) != S_OK)
    return E_FAIL;
  if (pointings.Size() == 0) return code;
  const QORBaseUnknown_var boolean = BooleanOfSameRoot(QORBaseUnknown_var(result), pointings);
  if (!boolean) return code;
  const auto navigator = As<QORISpecNavigator>(boolean);
  if (!navigator) return E_FAIL;
  return navigator->GetNextStep(view, next, result, context);
}

HRESULT QORMfSolidGenNavigator::ListInitialSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var&) {
  return S_OK;
}

HRESULT QORMfSolidGenNavigator::ListFinalSingleSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var& specs) {
  // The body of shape features that holds the solid holds it under the first attribute that points at it.
  const QORHandle<QORISpecObject> solid = As<QORISpecObject>(Identity());
  const auto holders = solid->InverseAttrLink(QORIShapeFeatureBody::InterfaceName(), "", nullptr);
  if (holders.Size() > 0)
    if (const QORISpecObject_var body = holders[1]->GetOwner()) specs.Append(QORBaseUnknown_var(body));
  return S_OK;
}

HRESULT QORMfSolidGenNavigator::GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next,
                                            QORISpecObject_var& result, const QORBaseUnknown_var& context) {
  QORBaseUnknown_var root;
  QORISpecObject_var last;
  if (!LastSolidOfRootSet(Identity(), context, root, last)) return S_OK;
  next = QORBaseUnknown_var(last);
  if (last && last.Get()->Identity() == Identity()) {
    result = IsUnfolded(view) ? QORISpecObject_var() : last;
    return S_OK;
  }
  if (IsUnfolded(view) && !last) QORThrowNullHandle("QORISpecObject");
  ResultInRootSet(view, root, last, result);
  return S_OK;
}

int QORMfSolidSpecNavigatorPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORISpecNavigator::IID()) return 0;
  const auto solid = As<QORISpecObject>(object);
  const QORISpecObject_var father = solid ? solid->GetFather() : QORISpecObject_var();
  return father && As<QORIMechanicalTool>(father) ? 1 : 0;
}
