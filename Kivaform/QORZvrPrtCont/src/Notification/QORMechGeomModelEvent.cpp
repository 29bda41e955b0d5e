// The model events of 3D geometrical elements.

#include "Kivaform/QORZvrPrtCont/QORMechGeomModelEvent.h"

#include "Host/Modeler/Visualization/QORIZvuShowManage.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIMetaManager.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

// Filters the notifications that reach a 3D geometrical element before they are dispatched.
// Receive offers each one first to the constraint handler and then to the sketch handler; a
// handler that returns 1 has dealt with it, and 0 passes it on. Whatever neither takes is
// dispatched unchanged.
QOR_REGISTER(QORMechGeomModelEvent)
    .Kind(2)
    .Base("QORMechFeatModelEvent")
    .Extends("GeometricalElement3D")
    .Component("Kivaform")
    .Answers<QORIModelEvents>();

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";
constexpr int kConstraintShown = 1;

bool IsASketch(QORBaseUnknown* object) {
  QORBaseUnknown* implementation = object ? object->GetImpl(0) : nullptr;
  // Compares the implementation's kind, so types derived from the sketch type qualify too. A null
  // object gives false.
  return implementation && implementation->IsAKindOf(QORZVUIMetaManager::Sketch()->Name());
}

/// Whether the sketch's show manager says that it is to be shown.
bool IsToBeShown(QORBaseUnknown* sketch) {
  const auto show = As<QORIZvuShowManage>(sketch);
  // A sketch without a show manager counts as not to be shown.
  return show && show->IsToBeShown(QORBaseUnknown_var(sketch)) != 0;
}

}  // namespace

void QORMechGeomModelEvent::Receive(QORNotification& notification) {
  ZvrTraceObject::Trace(kModelEventsTrace, "-> QORMechGeomModelEvent::Receive for %p", static_cast<void*>(GetImpl(0)));
  ZvrTraceObject::Trace(kModelEventsTrace, " o Receiving %s",
                        notification.GetMetaObject() ? notification.GetMetaObject()->GetName() : "");
  if (!ReceiveConstraintCreation(notification) && !ReceiveFromSketch(notification)) Dispatch(notification);
  ZvrTraceObject::Trace(kModelEventsTrace, "<- QORMechGeomModelEvent::Receive");
}

// Replaces the creation of a constraint with a display message addressed to the element's
// visualization parent. It returns 0, leaving the notification as it was, when the constrained
// object does not represent this element or no parent is found.
int QORMechGeomModelEvent::ReceiveConstraintCreation(QORNotification& notification) {
  auto* creation = dynamic_cast<QORCreateConstraint*>(&notification);
  if (!creation) return 0;
  QORBaseUnknown* element = GetImpl(0);
  QORBaseUnknown* object = creation->GetObject();
  const QORBaseUnknown_var represented = QORZVUIVisuInternalServices::GetRepresentedObject(QORBaseUnknown_var(object));
  if (!represented || !represented->IsEqual(element)) return 0;
  QORISpecObject_var parent;
  const HRESULT status = QORZvrToolForVisu::GetVisuParent(element, parent, MfUnsetView, nullptr);
  if (FAILED(status) || !parent) return 0;
  QORBaseUnknown* constraint = creation->GetChild();
  QORBaseUnknown* constraintImplementation = constraint ? constraint->GetImpl(0) : nullptr;
  // A child of kind "Constraint" gets a normal display; any other child, or none, becomes an
  // appended constraint. Both go straight to Dispatch and so do not pass through Receive again.
  if (constraintImplementation && constraintImplementation->IsAKindOf("Constraint")) {
    QORMuiDisplayParameter display(parent->GetImpl(0), constraint, QORMuiDisplayNormal, object);
    Dispatch(display);
  } else {
    QORAppendConstraint shown(parent->GetImpl(0), object, kConstraintShown);
    Dispatch(shown);
  }
  return 1;
}

int QORMechGeomModelEvent::ReceiveFromSketch(QORNotification& notification) {
  QORBaseUnknown* sketch = NotifiedObject(&notification);
  // Past this test the sketch cannot be null, which the comparison below relies on. An activation
  // is let through whatever the sketch's state.
  if (!IsASketch(sketch) || notification.IsAKindOf("QORSketchUIActivate")) return 0;
  QORListValQORBaseUnknown_var brothers;
  QORMuiVisuTree::GetAllVisuBrothers(ImplementationOf(this), brothers, MfUnsetView);
  for (const auto& brother : brothers)
    if (brother && brother->Identity() == sketch->Identity()) return 0;
  // A sketch that is not shown with the element is redrawn only when the frame shows it.
  if (IsToBeShown(sketch) || notification.IsAKindOf("QORDelete")) return 0;
  // The notification stops here: the representations are marked out of date in all views instead
  // of being redrawn now.
  QORZVUIVisuInternalServices::SetRepNotUpToDateInAllViews(sketch);
  return 1;
}
