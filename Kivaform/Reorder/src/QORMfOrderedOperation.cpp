// The ordered operation of bodies: its registration, the check of a group, and what the target
// computation and the move share: the kind of a group and the aggregation test of a candidate.

#include "Kivaform/Reorder/QORMfOrderedOperation.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPro.h"

QOR_REGISTER(QORMfOrderedOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("HybridBody", "WFSTool", "MechanicalTool")
    .Answers<QORIOrderedOperation>();

namespace {

QORUnicodeString NonConsecutiveMessage() {
  return QORMsgCatalog::BuildMessage("KivoError", "MfErrNonConsecutive", nullptr, 0, QORUnicodeString());
}

}  // namespace

QORBaseUnknown_var QORMfOrderedOperation::Body() { return ImplementationOf(this); }

QORISpecObject_var QORMfOrderedOperation::PartOfBody() {
  const auto body = As<QORISpecObject>(Body());
  const auto container = body ? As<QORIPrtContainer>(body->GetFeatContainer()) : QORIPrtContainer_var();
  return container ? container->GetPart() : QORISpecObject_var();
}

HRESULT QORMfOrderedOperation::Init() { return E_NOTIMPL; }

HRESULT QORMfOrderedOperation::CheckObjects(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var&,
                                            QORListValQORUnicodeString& messages) {
  QORListValQORBaseUnknown_var ordered;
  if (FAILED(QORZvrOrderingServices::CheckConsecutivity(Body(), objects, ordered))) {
    messages.Append(NonConsecutiveMessage());
    return E_FAIL;
  }
  // A consecutive group leaves the caller to its own checks.
  return E_NOTIMPL;
}

HRESULT QORMfOrderedOperation::ClassifyGroup(const QORListValQORBaseUnknown_var& objects, Group& group) {
  group.working.RemoveAll();
  const auto single = objects.Size() == 1 ? As<QORISpecObject>(objects[1]) : QORISpecObject_var();
  if (single && As<QORIBasicTool>(single) && QORMfGraphServices::IsUnderPart(single)) {
    group.kind = GroupKind::SingleBody;
    group.working = objects;
    return S_OK;
  }
  const HRESULT autonomous = QORZvrReorderServicesPro::IsGroupAutonomous(objects);
  if (autonomous == E_FAIL) return E_FAIL;
  const bool consecutive = SUCCEEDED(QORZvrOrderingServices::CheckConsecutivity(Body(), objects, group.working));
  if (autonomous == S_OK) {
    group.kind = GroupKind::Autonomous;
    if (!consecutive) {
      group.working.RemoveAll();
      // A group that cannot be sorted by its roots moves whole, as given, rather than in part.
      if (FAILED(QORZvrOrderingServices::SortAll(objects, group.working))) group.working = objects;
    }
    return S_OK;
  }
  group.kind = GroupKind::Linked;
  return consecutive ? S_OK : S_FALSE;
}

bool QORMfOrderedOperation::PassesAggregationTest(const QORBaseUnknown_var& candidate,
                                                  const QORListValQORBaseUnknown_var& objects,
                                                  const QORISpecObject_var& part) {
  const auto feature = As<QORISpecObject>(candidate);
  if (!feature) return false;
  const QORISpecObject_var father = feature->GetFather();
  const bool underPart = part && father == part;
  QORBaseUnknown_var head = father;
  if (underPart) {
    // Under the part only a tool receives: it takes the objects into itself.
    if (!As<QORIBasicTool>(candidate)) return false;
    head = candidate;
  }
  const auto rules = As<QORIZviAggregationRules>(head);
  if (!rules) return false;
  for (const auto& object : objects)
    if (rules->CanAggregate(object, 1) != S_OK) return false;
  return true;
}
