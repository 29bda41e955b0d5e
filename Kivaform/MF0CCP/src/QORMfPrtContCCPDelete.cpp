// What a cut does around the features it removes: the bodies that a removed boolean operation had absorbed
// shown again, a shape feature taken out of its body's chain, the constraints on a removed bloc removed with
// it, and the part's current feature moved off what goes and set again on what stays.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORISketch.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr QORZviSetStatus kAnySet = 0;

QORISpecObject_var PreviousOf(const QORISpecObject_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  return mechanical ? As<QORISpecObject>(mechanical->GetPrevious()) : QORISpecObject_var();
}

QORISpecObject_var PreviousShapeOf(const QORISpecObject_var& feature) {
  const auto shape = As<QORIShapeFeatureBody>(feature);
  return shape ? As<QORISpecObject>(shape->GetPreviousShape()) : QORISpecObject_var();
}

/// A child that may stand for the feature before another: a mechanical feature that is no sketch.
bool StandsBefore(const QORISpecObject_var& child) {
  return child && As<QORIMechanicalFeature>(child) && !As<QORISketch>(child);
}

/// The body behind an operand that is the slave of a master whose result is no solid: the master's father.
QORISpecObject_var BodyBehindNonSolidMaster(const QORISpecObject_var& operand) {
  const auto slave = operand ? As<QORISlaveGeometry>(operand) : QORISlaveGeometry_var();
  const QORISpecObject_var master = slave ? slave->IsSlaveTo() : QORISpecObject_var();
  const auto behaviour = master ? As<QORIMf3DBehavior>(master) : QORIMf3DBehavior_var();
  if (!behaviour || SUCCEEDED(behaviour->IsASolid())) return {};
  return master->GetFather();
}

/// The bodies that a boolean operation absorbed: its operand body for a volume operation; for a solid
/// operation, the bodies whose non-solid masters drive its operands.
QORListValQORISpecObject_var AbsorbedBodies(const QORISpecObject_var& operation) {
  QORListValQORISpecObject_var bodies;
  const auto boolean = As<QORIPrtBooleanOperation>(operation);
  const auto volume = As<QORIMf3DBehavior2>(operation);
  if (volume && SUCCEEDED(volume->IsAVolume())) {
    if (const QORISpecObject_var body = boolean->GetBody()) bodies.Append(body);
  } else if (IsASolid(operation)) {
    for (const QORISpecObject_var& operand : {boolean->GetFirstOperand(), boolean->GetSecondOperand()})
      if (const QORISpecObject_var body = BodyBehindNonSolidMaster(operand)) bodies.Append(body);
  }
  return bodies;
}

/// Shows the body again and tells its father's views that it is there.
void ShowAgain(const QORISpecObject_var& body) {
  if (const auto visu = As<QORIMechanicalVisu>(body)) visu->VisuOnOff(1);
  const QORISpecObject_var father = body->GetFather();
  const auto events = father ? As<QORIModelEvents>(father) : QORIModelEvents_var();
  if (!events) return;
  events->ConnectTo(body.Get());
  QORCreate creation(body.Get(), father.Get());
  events->Dispatch(creation);
}

}  // namespace

void QORMfPrtContCCP::PrepareDeleteBooleanOperation(const QORISpecObject_var& operation) {
  if (!operation || !As<QORIPrtBooleanOperation>(operation)) return;
  for (const QORISpecObject_var& body : AbsorbedBodies(operation))
    if (body->GetFeatContainer() == QORIContainer_var(As<QORIContainer>(Identity()))) ShowAgain(body);
}

void QORMfPrtContCCP::PrepareDeleteShapeFeature(const QORISpecObject_var& feature) {
  if (!feature) return;
  if (As<QORIPrtBooleanOperation>(feature)) PrepareDeleteBooleanOperation(feature);
  if (const auto view = As<QORIPrtProceduralView>(feature)) view->ExtractFromProceduralView();
}

void QORMfPrtContCCP::PrepareDeleteBloc(const QORISpecObject_var& bloc) {
  const auto block = bloc ? As<QORIBloc>(bloc) : QORIBloc_var();
  if (!block) return;
  QORListValQORBaseUnknown_var listed;
  block->ListConstraints(listed, QORBaseUnknown_var());
  QORListValQORBaseUnknown_var onTheBloc;
  for (const QORBaseUnknown_var& element : listed) {
    if (!element || onTheBloc.Locate(element)) continue;
    const auto constraint = As<QORICst>(element);
    // A constraint none of whose elements is the bloc stays; anything else listed goes with the bloc.
    if (constraint && constraint->GetElement(1) != bloc && constraint->GetElement(2) != bloc &&
        constraint->GetElement(3) != bloc)
      continue;
    onTheBloc.Append(element);
  }
  for (const QORBaseUnknown_var& element : onTheBloc)
    if (const QORISpecObject_var feature = As<QORISpecObject>(element))
      if (const QORISpecObject_var father = feature->GetFather()) father->Remove(feature, 0);
}

void QORMfPrtContCCP::ChangeCurrentFeatureBeforeDelete(const QORISpecObject_var& feature) {
  const QORIPrtPart_var part = Part();
  const auto management = part ? As<QORIPrtManagement>(part) : QORIPrtManagement_var();
  if (!feature || !management) return;
  if (const QORISpecObject_var replacement = CurrentInPlaceOf(*part, feature))
    management->SetCurrentFeature(replacement);
}

QORISpecObject_var QORMfPrtContCCP::CurrentInPlaceOf(QORIPrtPart& part, const QORISpecObject_var& feature) {
  const QORISpecObject_var current = part.GetCurrentFeature();
  const QORISpecObject_var main = As<QORISpecObject>(part.GetMainTool());
  if (feature->IsSubTypeOf(MfTool)) {
    QORISpecObject_var shape;
    if (const auto tool = As<QORIMechanicalTool>(main)) shape = tool->GetLastShapeFeature();
    const QORISpecObject_var inPlace = shape ? shape : main;
    if (current == feature) return inPlace;
    const auto children = As<QORIDescendants>(feature);
    const QORListValQORISpecObject_var shapes =
        children ? children->GetDirectChildren(QORIShapeFeatureBody::InterfaceName()) : QORListValQORISpecObject_var();
    if (shapes.Size() == 0) return main;
    return shapes.Locate(current) ? inPlace : QORISpecObject_var();
  }
  if (feature->IsSubTypeOf("WFSTool")) return main;
  if (current != feature) return {};
  if (feature->IsSubTypeOf(MfShapeFeature)) {
    const QORISpecObject_var previous = PreviousShapeOf(feature);
    return previous ? previous : feature->GetFather();
  }
  if (feature->IsSubTypeOf(MfGeom3D)) {
    const QORISpecObject_var previous = PreviousOf(feature);
    return previous ? previous : feature->GetFather();
  }
  return {};
}

void QORMfPrtContCCP::RestoreOneCurrentFeatureAfterDelete(const QORListValQORISpecObject_var& deleted) {
  const QORIPrtPart_var part = Part();
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  if (!current || !deleted.Locate(current)) return;
  QORISpecObject_var candidate = FindFeatureBefore(current);
  QORISpecObject_var last;
  while (candidate && deleted.Locate(candidate) && candidate != last) {
    last = candidate;
    candidate = FindFeatureBefore(last);
  }
  // A walk that finds no feature before the deleted ones falls back on the part's main tool.
  if (!candidate) {
    candidate = As<QORISpecObject>(part->GetMainTool());
    if (!candidate || deleted.Locate(candidate)) return;
  } else if (candidate == last) {
    return;
  }
  if (const auto management = As<QORIPrtManagement>(part)) management->SetCurrentFeature(candidate);
}

QORISpecObject_var QORMfPrtContCCP::FindFeatureBefore(const QORISpecObject_var& feature) {
  const QORIPrtPart_var part = Part();
  QORISpecObject_var before;
  if (As<QORIShapeFeatureBody>(feature) && QORZvrSetServices::IsABody(feature->GetFather()) == S_FALSE)
    before = ShapeFeatureBefore(feature);
  else if (!As<QORIBasicTool>(feature))
    before = ElementBefore(feature);
  else if (part)
    before = ToolBefore(*part, feature);
  if (part && before && static_cast<bool>(As<QORIPrtPart>(before))) return As<QORISpecObject>(part->GetMainTool());
  return before;
}

QORISpecObject_var QORMfPrtContCCP::ShapeFeatureBefore(const QORISpecObject_var& feature) {
  const QORISpecObject_var father = feature->GetFather();
  const QORISpecObject_var shape = PreviousShapeOf(feature);
  const QORISpecObject_var previous = PreviousOf(feature);
  if (!shape) return previous ? previous : father;
  // The feature just before counts when it is no sketch (in an ordered geometrical set, any) that the
  // previous shape feature does not hold.
  const bool countsBefore = !As<QORISketch>(previous) || QORZvrSetServices::IsAnOGS(father, kAnySet) == S_OK;
  if (countsBefore && previous && previous != shape)
    if (const auto navigate = As<QORINavigateObject>(shape))
      if (!navigate->GetChildren().Locate(previous)) return previous;
  return shape;
}

QORISpecObject_var QORMfPrtContCCP::ElementBefore(const QORISpecObject_var& feature) {
  if (As<QORI3DGeometricalElement>(feature) || As<QORIMechanicalFeature>(feature)) {
    const QORISpecObject_var previous = PreviousOf(feature);
    return previous ? previous : feature->GetFather();
  }
  if (!As<QORIKnqRelation>(feature)) return {};
  const QORISpecObject_var tool = QORMfGraphServices::GetFirstPublicToolFather(feature);
  if (!tool) return {};
  const QORISpecObject_var father = feature->GetFather();
  const auto children = father && As<QORIBasicTool>(father) ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return tool;
  const int position = children->GetPosition(feature);
  if (position == 0) return {};
  if (position == 1) return father;
  const QORISpecObject_var child = children->GetChildAtPosition(position - 1);
  return StandsBefore(child) ? child : father;
}

QORISpecObject_var QORMfPrtContCCP::ToolBefore(QORIPrtPart& part, const QORISpecObject_var& tool) {
  const QORISpecObject_var main = As<QORISpecObject>(part.GetMainTool());
  const QORISpecObject_var father = tool->GetFather();
  const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return main;
  const bool underPart = static_cast<bool>(As<QORIPrtPart>(father));
  // Among the part's children the walk goes back past operated bodies to the nearest tool that is none.
  for (QORISpecObject_var element = tool;;) {
    const int position = children->GetPosition(element);
    if (position < 2) return father;
    const QORISpecObject_var child = children->GetChildAtPosition(position - 1);
    if (!underPart) return StandsBefore(child) ? child : father;
    if (As<QORIBasicTool>(child) && QORZVServicesForVisu::IsAnOperatedTool(child) != 1) return child;
    element = child;
  }
}
