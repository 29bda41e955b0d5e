// What a body answers: its shape features, first and last, its last updated solid, its polarity and
// bounding plane, and the operation that consumes it.

#include "Kivaform/MF0ROOT/QORMfToolManage.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

QOR_REGISTER(QORMfToolManage)
    .Kind(3)
    .Extends("MechanicalTool")
    .Answers<QORIMechanicalTool, QORIZviUseMechanicalTool, QORIPrtSolidManagement, QORIShapeFeatureProperties,
             QORIShapeFeaturePropertiesPro>();

namespace {

/// The property of a feature that a reorder is moving.
constexpr const char* ReorderInProgress = "ReorderInProgress";

/// A boolean operation that adds and removes nothing lets the walk go on to the next feature.
bool LetsThePolarityThrough(const QORISpecObject_var& child, const QORUnicodeString& polarity) {
  return As<QORIPrtBooleanOperation>(child) && polarity.Str() == L"None";
}

bool InAPartContainer(const QORISpecObject_var& feature) {
  return static_cast<bool>(As<QORIPrtContainer>(feature->GetFeatContainer()));
}

/// A body whose visualization says that no boolean operation consumes it is not looked for among them.
bool MayBeOperated(const QORISpecObject_var& body) {
  const auto visu = As<QORIMechanicalVisu>(body);
  return !visu || visu->GetVisuStatus() == 0;
}

/// The first boolean operation of a part that points at the body through its result and names it as its body.
QORISpecObject_var OperationOnTheResult(const QORISpecObject_var& body, const QORISpecAttribute_var& result) {
  for (const auto& link : result->InverseAttrLink(QORIPrtBooleanOperation::InterfaceName())) {
    const auto owner = link->GetOwner();
    const auto operation = As<QORIPrtBooleanOperation>(owner);
    if (operation && operation->GetBody() == body && InAPartContainer(owner)) return owner;
  }
  return {};
}

/// The first boolean operation of a part that points at the body in any way.
QORISpecObject_var OperationPointingAt(const QORISpecObject_var& body) {
  for (const auto& link : body->InverseAttrLink(QORIPrtBooleanOperation::InterfaceName(), "", "")) {
    const auto owner = link->GetOwner();
    if (owner && As<QORIPrtBooleanOperation>(owner) && InAPartContainer(owner)) return owner;
  }
  return {};
}

/// The public form of an answer: E_FAIL when there is none.
HRESULT Public(const QORISpecObject_var& answer, QORIZviMechanicalFeature_var& feature) {
  feature = answer ? As<QORIZviMechanicalFeature>(answer) : QORIZviMechanicalFeature_var();
  return feature ? S_OK : E_FAIL;
}

/// The part's current feature, seen from one of its features; empty when either is missing.
QORISpecObject_var CurrentFeatureOfThePart(const QORISpecObject_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  const auto part = mechanical ? As<QORIPrtPart>(mechanical->GetPart()) : QORIPrtPart_var();
  return part ? part->GetCurrentFeature() : QORISpecObject_var();
}

}  // namespace

bool QORMfToolManage::IsShapeFeature(const QORISpecObject_var& child) {
  return static_cast<bool>(As<QORIShapeFeatureBody>(child));
}

bool QORMfToolManage::IsSolidShapeFeature(const QORISpecObject_var& child) {
  if (!As<QORIShapeFeatureBody>(child)) return false;
  const auto behaviour = As<QORIMf3DBehavior>(child);
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

bool QORMfToolManage::IsFirstShapeCandidate(const QORISpecObject_var& child) {
  const auto properties = As<QORIProperty>(child);
  return properties && IsShapeFeature(child) && !properties->HasProperty(ReorderInProgress);
}

QORISpecObject_var QORMfToolManage::GetLastShapeFeature() {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return {};
  for (int position = children->GetNumberOfChildren(); position >= 1; --position) {
    const auto child = children->GetChildAtPosition(position);
    if (child && IsShapeFeature(child)) return child;
  }
  return {};
}

QORISpecObject_var QORMfToolManage::GetFirstShapeFeature() {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return {};
  const int count = children->GetNumberOfChildren();
  for (int position = 1; position <= count; ++position) {
    const auto child = children->GetChildAtPosition(position);
    if (child && IsFirstShapeCandidate(child)) return child;
  }
  return {};
}

QORISpecObject_var QORMfToolManage::GetLastUpdatedSolid() {
  const auto feature = As<QORISpecObject>(Identity());
  return feature ? QORKivaServices::GetLastUpdatedSolid(feature, QORKivaServices::SkipDeactivated)
                 : QORISpecObject_var();
}

QORUnicodeString QORMfToolManage::GetPolarity() const {
  QORUnicodeString polarity;
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return polarity;
  for (const auto& child : children->GetDirectChildren(QORISpecObject::InterfaceName())) {
    const auto properties = As<QORIShapeFeatureProperties>(child);
    if (!properties || IsInactive(child)) continue;
    polarity = properties->GetPolarity();
    if (!LetsThePolarityThrough(child, polarity)) break;
  }
  return polarity;
}

QORMathPlane QORMfToolManage::GetBoundingPlane(QORUnicodeString&) const {
  return QORMathPlane(QORMathPoint(0, 0, 0), QORMathDirection(0, 0, 1));
}

QORISpecObject_var QORMfToolManage::GetBooleanOperation() {
  const auto body = As<QORISpecObject>(Identity());
  const auto father = body ? body->GetFather() : QORISpecObject_var();
  if (!father) return {};
  if (As<QORIPrtBooleanOperation>(father)) return father;
  if (!body->IsSubTypeOf("MechanicalTool") || !MayBeOperated(body)) return {};
  if (const auto result = body->GetAttribute(MaResultOUT)) return OperationOnTheResult(body, result);
  return OperationPointingAt(body);
}

QORISpecAttribute_var QORMfToolManage::GetResultOUT() {
  const auto container = As<QORISpecObject>(Identity());
  const auto children = As<QORIDescendants>(Identity());
  if (!container || !children) return {};
  const auto current = CurrentFeatureOfThePart(container);
  QORISpecObject_var candidate;
  const int count = children->GetNumberOfChildren();
  for (int position = 1; position <= count; ++position) {
    const auto child = children->GetChildAtPosition(position);
    if (!child || !IsShapeFeature(child)) continue;
    candidate = child;
    if (current && candidate == current) break;
  }
  if (!candidate) return {};
  if (const auto result = candidate->GetAttribute(MaResultOUT)) return result;
  return container->GetAttribute(MaResultOUT);
}

HRESULT QORMfToolManage::GetLastShapeFeature(QORIZviMechanicalFeature_var& feature) {
  return Public(GetLastShapeFeature(), feature);
}

HRESULT QORMfToolManage::GetFirstShapeFeature(QORIZviMechanicalFeature_var& feature) {
  return Public(GetFirstShapeFeature(), feature);
}

HRESULT QORMfToolManage::GetLastUpdatedSolid(QORIZviMechanicalFeature_var& feature) {
  return Public(GetLastUpdatedSolid(), feature);
}

HRESULT QORMfToolManage::GetBooleanOperation(QORIZviMechanicalFeature_var& feature) {
  return Public(GetBooleanOperation(), feature);
}
