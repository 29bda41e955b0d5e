// Taking a shape feature out of its body's chain: its neighbours are plugged to each other as if it were
// not there, its own in plugs are unset and the neighbours are told. The feature keeps its place in its
// father's feature list.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {
constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMfProcViewImplExtract";

QORListValQORISpecAttribute_var InPlugsOf(const QORIShapeInOutPlugs_var& plugs) {
  QORListValQORISpecAttribute_var in;
  if (plugs) plugs->GetInPlugs(in);
  return in;
}

QORListValQORISpecAttribute_var OutPlugsOf(const QORIShapeInOutPlugs_var& plugs) {
  QORListValQORISpecAttribute_var out;
  if (plugs) plugs->GetOutPlugs(out);
  return out;
}

/// The next shape takes its input from the previous one: plug to plug, or to the previous shape itself.
void JoinNeighbours(const QORIShapeInOutPlugs_var& previous, const QORIShapeInOutPlugs_var& next) {
  QORListValQORISpecAttribute_var ins, outs;
  previous->GetInOutPlugsWith(As<QORISpecObject>(next), ins, outs);
  const int shorter = ins.Size() < outs.Size() ? ins.Size() : outs.Size();
  if (outs.Size() != 0 && shorter != 0) {
    for (int i = 1; i <= shorter; ++i) ins[i]->SetAttribute(outs[i].Get());
    return;
  }
  const QORListValQORISpecAttribute_var previousOuts = OutPlugsOf(previous);
  for (const auto& in : InPlugsOf(next)) {
    if (previousOuts.Size())
      in->SetAttribute(previousOuts[1].Get());
    else
      in->SetObject(previous.Get());
  }
}

/// The next shape becomes the first of the body: each of its in plugs takes what the feature's in plug of
/// the same name referenced, and the tool plugs it on its own attributes.
void MakeFirst(const QORISpecObject_var& feature, const QORIShapeInOutPlugs_var& next) {
  const QORListValQORISpecAttribute_var nextIns = InPlugsOf(next);
  const QORListValQORISpecAttribute_var ownIns = InPlugsOf(As<QORIShapeInOutPlugs>(feature));
  for (int i = 1; i <= nextIns.Size(); ++i) {
    const QORISpecAttribute_var& in = nextIns[i];
    in->Unset();
    if (i <= ownIns.Size() && ownIns[i]->GetName() == in->GetName())
      if (const QORBaseUnknown_var referenced = ownIns[i]->GetObject()) in->SetObject(referenced.Get());
  }
  if (const auto tool = As<QORIMfTool>(feature->GetFather())) tool->ConnectInputPlugs(As<QORISpecObject>(next));
}

/// The previous shape becomes the last of the body.
void MakeLast(const QORISpecObject_var& feature, const QORIShapeInOutPlugs_var& previous) {
  if (const auto tool = As<QORIMfTool>(feature->GetFather())) tool->ConnectOutputPlugs(As<QORISpecObject>(previous));
}

void UnsetAttributeNamed(const QORISpecObject_var& owner, const char* name) {
  if (const QORISpecAttribute_var attribute = owner->GetAttribute(name)) attribute->Unset();
}

/// A feature outside the chain: the body's result comes from the shape feature listed before it, or the
/// body loses its result when the feature was its only and last shape.
void LeaveAlone(const QORISpecObject_var& feature) {
  const QORISpecObject_var father = feature->GetFather();
  const auto children = As<QORIDescendants>(father);
  if (!children) return;
  const QORListValQORISpecObject_var shapes = children->GetDirectChildren(QORIShapeFeatureBody::InterfaceName());
  if (shapes.Size() == 1) {
    const auto tool = As<QORIMechanicalTool>(father);
    if (!tool || !SameObject(tool->GetLastShapeFeature(), feature)) return;
    UnsetAttributeNamed(father, MaResultOUT);
    const QORListValQORISpecAttribute_var outs = OutPlugsOf(As<QORIShapeInOutPlugs>(feature));
    for (int i = 2; i <= outs.Size(); ++i) UnsetAttributeNamed(father, outs[i]->GetName().CastToCharPtr());
    return;
  }
  int at = 0;
  for (int i = 1; i <= shapes.Size() && !at; ++i)
    if (SameObject(shapes[i], feature)) at = i;
  if (at >= 2)
    if (const auto tool = As<QORIMfTool>(father)) tool->ConnectOutputPlugs(shapes[at - 1]);
}

/// A shape outside an ordered set shows its input again when that input was hidden: the input (or, for
/// slave geometry, its master) is what the body shows once the feature is gone.
void ShowInputAgain(const QORISpecObject_var& feature) {
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (!behavior || FAILED(behavior->IsAShape())) return;
  if (const QORISpecObject_var father = feature->GetFather())
    if (QORZvrSetServices::IsAnOrderedSet(father, 0) == S_OK) return;
  const QORISpecAttribute_var in = feature->GetAttribute(MaResultIN);
  QORBaseUnknown_var input = in ? in->GetObject() : QORBaseUnknown_var();
  if (const auto slave = As<QORISlaveGeometry>(input)) input = slave->IsSlaveTo();
  const auto properties = As<QORIVisProperties>(input);
  if (!properties) return;
  QORVisPropertiesValues values;
  QORShowAttribut show = QORShowAttr;
  if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) != S_OK || values.GetShow(show) != 0 ||
      show != QORNoShowAttr)
    return;
  values.SetShow(QORShowAttr);
  properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
  if (const auto notifier = As<QORIZVNotifier>(input)) notifier->IChangeHideStatus(0);
}

void UpdateAfterExtraction(const QORIShapeInOutPlugs_var& neighbour) {
  if (!neighbour) return;
  const auto shape = As<QORIShapeFeatureBody>(neighbour);
  const QORISpecObject_var previous = shape ? As<QORISpecObject>(shape->GetPreviousShape()) : QORISpecObject_var();
  const QORISpecObject_var next = shape ? As<QORISpecObject>(shape->GetNextShape()) : QORISpecObject_var();
  neighbour->UpdateAfterInsertion(previous, next);
}
}  // namespace

void QORMfProcViewImpl::ExtractFromProceduralView() {
  const QORISpecObject_var feature = Feature();
  const auto shape = As<QORIShapeFeatureBody>(feature);
  if (!shape) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIShapeFeatureBody");
  const auto previous = As<QORIShapeInOutPlugs>(shape->GetPreviousShape());
  const auto next = As<QORIShapeInOutPlugs>(shape->GetNextShape());

  ShowInputAgain(feature);
  if (previous && next)
    JoinNeighbours(previous, next);
  else if (next)
    MakeFirst(feature, next);
  else if (previous)
    MakeLast(feature, previous);
  else
    LeaveAlone(feature);

  const auto ownPlugs = As<QORIShapeInOutPlugs>(feature);
  if (!ownPlugs) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIShapeInOutPlugs");
  for (const auto& in : InPlugsOf(ownPlugs)) in->Unset();

  UpdateAfterExtraction(previous);
  UpdateAfterExtraction(next);
}
