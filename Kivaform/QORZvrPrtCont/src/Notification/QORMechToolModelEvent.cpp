// The model events of bodies and sets.

#include "Kivaform/QORZvrPrtCont/QORMechToolModelEvent.h"

#include <iostream>
#include <vector>

#include "Host/Frame/QORIUIActivate.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Modeler/Visualization/QORIZviUIModelEvent.h"
#include "Host/Modeler/Visualization/QORIZviVisuTreeEventHandling.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORGraphicPropertiesManager.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViews.h"
#include "Host/Visualization/QORZvrStandardManager.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrPrtCont/QORMechGeomNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Sorts the notifications a body or set receives and decides what is dispatched for each. Receive
// hands over to ReceiveOnTool, which separates constraint changes, modifications, creations and
// deletions; the order of its tests settles which treatment applies. An ordered set first passes
// the event to its root visualization body if that is another object, and otherwise reports
// geometric changes as linear-body notifications. In an unordered tool, a modified solid is
// announced as a whole-solid modification. The handlers forward what came in or dispatch a
// replacement built on the stack.
QOR_REGISTER(QORMechToolModelEvent)
    .Kind(2)
    .Base("QORMechFeatModelEvent")
    .Extends("MechanicalTool", "WFSTool", "HybridBody", "WFSWSupportSet", "MechanicalVisuSet", "ToolBox",
             "MechanicalSet")
    .Component("Kivaform")
    .Answers<QORIModelEvents>();

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";
constexpr int kConstraintAppended = 5;
constexpr int kConstraintRemoved = 6;
constexpr int kWholeWithChildren = 1;

// Tests the implementation object, not the pointer it is given. A null object, or one without an
// implementation, matches no type.
bool IsKindOfAny(QORBaseUnknown* object, std::initializer_list<const char*> types) {
  QORBaseUnknown* implementation = object ? object->GetImpl(0) : nullptr;
  if (!implementation) return false;
  for (const char* type : types)
    if (implementation->IsAKindOf(type)) return true;
  return false;
}

/// Notifications that bodies show as they come.
bool PassesAsItIs(const QORNotification& notification) {
  // Derived kinds match too. ReceiveOnTool asks this before testing for QORModify, so a kind
  // listed here that is also a QORModify skips the geometric and ordered-set handling.
  for (const char* kind : {"QORCreateConstraint", "QORMuiDisplayParameter", "QORMuiModifyAttribute",
                           "QORModifyVisProperties", "QORModifyAttribut", "QORModifyShowAttribut",
                           "QORModifyReloadVisProperties", "QORModifyVisuMode", "QORZVModifyTreeRepresentation"})
    if (notification.IsAKindOf(kind)) return true;
  return false;
}

bool DefaultCreationAsked() {
  // Read once, at the first call, so setting the variable later has no effect.
  static const bool asked = QORGetEnv("QORDefaultGraphicalProperties") != nullptr;
  return asked;
}

/// The default creation flags for the lowest dimension of a result; -1 for none to give.
int CreationFlagsFor(short dimension) {
  // 0 and -1 differ for the caller: dimension 0 still has the creation properties applied, with no
  // flag raised, while -1 leaves the element untouched.
  switch (dimension) {
    case 0:
      return 0;
    case 1:
      return QORGraphicPropertiesManager::Curves;
    case 2:
    case 3:
      return QORGraphicPropertiesManager::Curves | QORGraphicPropertiesManager::Surfaces |
             QORGraphicPropertiesManager::Solids;
    default:
      return -1;
  }
}

void ApplyDefaultCreation(const QORISpecObject_var& element) {
  if (!DefaultCreationAsked() || IsKindOfAny(element.Get(), {"AxisSystem", "WFS3DWSupport", "WFSWSupport"})) return;
  // Stays -1 when the element is not geometric or has no body result; CreationFlagsFor then gives
  // -1 and nothing is applied.
  short dimension = -1;
  if (const auto geometry = As<QORIGeometricalElement>(element))
    if (const auto body = geometry->GetBodyResult()) dimension = QORMfTopoServices::GetLowDimension(body);
  if (dimension == -1) std::cout << "ftr de dimension -1 " << std::endl;
  const int flags = CreationFlagsFor(dimension);
  if (flags >= 0) QORGraphicPropertiesManager::ApplyDefaultCreation(As<QORBaseUnknown>(element), flags);
}

/// A geometric element rebuilt for the first time gets the standard and the default creation properties.
void DressNewGeometry(const QORISpecObject_var& element) {
  const auto notifier = As<QORIZVNotifier>(element);
  auto* geometry = dynamic_cast<QORMechGeomNotifier*>(notifier.Get());
  int state = 0;
  if (!geometry) return;
  geometry->GetConstructionState(state);
  // A nonzero state marks an element not dressed yet. The reset to 0 below makes a later rebuild
  // return here, unless the state has been raised again.
  if (state == 0) return;
  if (QORZvrStandardManager::IsStandardDefined() == 1 && IsAShape(element))
    QORZvrStandardManager::ApplyStandardVisProperties(As<QORBaseUnknown>(element));
  geometry->SetConstructionState(0);
  ApplyDefaultCreation(element);
}

}  // namespace

void QORMechToolModelEvent::Receive(QORNotification& notification) {
  ZvrTraceObject::Trace(kModelEventsTrace, "-> QORMechToolModelEvent::Receive for %p", static_cast<void*>(Tool()));
  ZvrTraceObject::Trace(kModelEventsTrace, " o Receiving %s",
                        notification.GetMetaObject() ? notification.GetMetaObject()->GetName() : "");
  ReceiveOnTool(notification);
  ZvrTraceObject::Trace(kModelEventsTrace, "<- QORMechToolModelEvent::Receive");
}

void QORMechToolModelEvent::ReceiveOnTool(QORNotification& notification) {
  if (QORZVUIVisuInternalServices::IsInternal(QORBaseUnknown_var(Tool()))) {
    Dispatch(notification);
    return;
  }
  const bool ordered = IsOrderedSet(Tool());
  // Once the root body has the event, this tool must dispatch nothing, or both would handle the
  // same change.
  if (ordered && RedirectToRootBody(notification)) return;
  if (notification.IsAKindOf("QORMuiAppendConstraint") || notification.IsAKindOf("QORMuiRemoveConstraint")) {
    DispatchConstraintChange(notification);
  } else if (PassesAsItIs(notification)) {
    Dispatch(notification);
  } else if (notification.IsAKindOf("QORModify") && !notification.IsAKindOf("QORMuiModifyNow")) {
    // The cast relies on the IsAKindOf test just made. QORMuiModifyNow is kept out and takes the
    // creation branch.
    ReceiveModification(static_cast<QORModify&>(notification), ordered);
  } else if (!notification.IsAKindOf("QORDelete") || notification.IsAKindOf("QORMuiDeleteSic")) {
    // Also the catch-all: whatever is not a QORDelete ends here, and so does QORMuiDeleteSic,
    // which thereby skips the body updates of ReceiveDeletion.
    ReceiveCreation(notification);
  } else {
    ReceiveDeletion(notification, ordered);
  }
}

// Returns 1 when another body is the root and the caller must stop, 0 when there is no root body
// or the tool is the root itself. The equality test keeps a root from forwarding the event to
// itself without end.
int QORMechToolModelEvent::RedirectToRootBody(QORNotification& notification) {
  const QORBaseUnknown_var root = RootVisualizationBody(Tool());
  if (!root || root->IsEqual(Tool())) return 0;
  ZvrTraceObject::Trace(kModelEventsTrace, " evenement redirige vers ShapeBody racine %p",
                        static_cast<void*>(root.Get()));
  if (const auto events = As<QORIModelEvents>(root)) events->Receive(notification);
  return 1;
}

void QORMechToolModelEvent::DispatchConstraintChange(QORNotification& notification) {
  QORBaseUnknown* father = Tool();
  QORBaseUnknown* object = NotifiedObject(&notification);
  const QORBaseUnknown_var represented = QORZVUIVisuInternalServices::GetRepresentedObject(QORBaseUnknown_var(object));
  // A constraint of a feature drawn inside a solid or surface set is shown for that set.
  if (const auto parent = represented ? VisuParentOf(represented.Get()) : QORISpecObject_var()) {
    const QORBaseUnknown_var set = As<QORBaseUnknown>(parent);
    if (QORZvrSetServices::IsASolidSet(set) == S_OK || QORZvrSetServices::IsASurfaceSet(set, 0) == S_OK)
      father = parent->GetImpl(0);
  }
  // A QORMuiRemoveConstraint, for example, leaves as a QORAppendConstraint with mode 6; the
  // received notification is not dispatched.
  const int mode = notification.IsAKindOf("QORMuiAppendConstraint") ? kConstraintAppended : kConstraintRemoved;
  QORAppendConstraint shown(father, object, mode);
  Dispatch(shown);
}

void QORMechToolModelEvent::ReceiveModification(QORModify& modification, bool ordered) {
  QORBaseUnknown* object = modification.GetObject();
  if (As<QORI3DGeometricalElement>(object) && !As<QORISketch>(object))
    ReceiveGeometricModification(modification, object, ordered);
  else
    ReceiveOtherModification(modification);
}

void QORMechToolModelEvent::ReceiveGeometricModification(QORModify& modification, QORBaseUnknown* object,
                                                         bool ordered) {
  // Null when the object is no QORISpecObject. An unordered tool then forwards the modification as
  // it came, while ModifyInLinearBody does nothing.
  QORISpecObject_var element = As<QORISpecObject>(object);
  // IsExactly leaves derived kinds out. For this kind the object is replaced by the element that
  // represents it; without one, nothing is dispatched.
  if (modification.IsExactly("QORMuiModifyGeom")) {
    element = QORMuiVisuTree::RepresentativeElement(object);
    if (!element) return;
    DressNewGeometry(element);
  }
  if (ordered) {
    ModifyInLinearBody(element, modification);
    return;
  }
  if (element && IsASolid(element)) {
    // Flagged before the dispatch, so that whoever handles the solid's modification finds the
    // representations already out of date.
    QORZVUIVisuInternalServices::SetRepNotUpToDateInAllViews(element.Get());
    QORMuiModifySolid solid(this, kWholeWithChildren);
    Dispatch(solid);
    return;
  }
  // When another element stands for the object, both are announced: the representative first, then
  // the object by the last Dispatch.
  if (element && element->Identity() != object->Identity()) {
    QORModify representative(element->Identity(), QORBaseUnknown::IID(), 1);
    Dispatch(representative);
  }
  Dispatch(modification);
}

void QORMechToolModelEvent::ReceiveOtherModification(QORModify& modification) {
  const bool activation = modification.GetInterfaceIID() == QORIUIActivate::IID();
  // With the context flag off, a handler can consume an activation by returning S_OK; any other
  // result, or no handler, lets it be dispatched as usual.
  if (!QORUILevelManager::DYS15_MANAGE_PRT_CONTEXT() && activation)
    if (const auto handler = As<QORIZviUIModelEvent>(Identity()))
      if (handler->HandleUIActivation(modification) == S_OK) return;
  Dispatch(modification);
}

void QORMechToolModelEvent::ReceiveCreation(QORNotification& notification) {
  const auto* creation = dynamic_cast<const QORCreate*>(&notification);
  QORBaseUnknown* father = creation ? creation->GetFather() : nullptr;
  if (father && IsOrderedSet(father)) {
    // What an ordered set creates is shown under the object's own visualization father.
    const auto parent = VisuParentOf(creation->GetObject());
    if (parent && !parent->IsEqual(father)) {
      // Only the father changes. If ordered set A creates P and the visualization parent of P is
      // B, P is announced under B and the original notification is dropped.
      QORCreate redirected(creation->GetObject(), parent->GetImpl(0), creation->GetCreationMode());
      Dispatch(redirected);
      return;
    }
  }
  Dispatch(notification);
}

void QORMechToolModelEvent::ReceiveDeletion(QORNotification& deletion, bool ordered) {
  QORBaseUnknown* object = NotifiedObject(&deletion);
  if (QORZvrLevelManagerCommon::ZVR_MOVE_VISUTREE_IN_MODEL())
    if (const auto handling = As<QORIZviVisuTreeEventHandling>(object)) handling->HandleEvent(deletion);
  // When OnUndoDelete holds, the extra body updates are skipped and only the deletion itself goes
  // out.
  if (!OnUndoDelete()) {
    if (As<QORIMf3DBehavior>(object)) {
      if (ordered) {
        QORMuiModifyInLinearBody body(this, nullptr, QORZvuModifyBody, nullptr, nullptr);
        Dispatch(body);
      }
      // Independent of the ordered test: deleting a solid from an ordered tool sends both the
      // linear-body and the solid notification.
      if (IsASolid(QORBaseUnknown_var(object))) {
        QORMuiModifySolid solid(this, kWholeWithChildren);
        Dispatch(solid);
      }
    }
    const QORBaseUnknown_var tool(Tool());
    if (QORZvrSetServices::IsASurfaceSet(QORBaseUnknown_var(object), 0) == S_OK &&
        QORZvrSetServices::IsASolidSet(tool) == S_OK && !ordered) {
      QORMuiModifySolid solid(this, kWholeWithChildren);
      Dispatch(solid);
    }
  }
  Dispatch(deletion);
}

void QORMechToolModelEvent::ModifyInLinearBody(const QORISpecObject_var& element, QORNotification& notification) {
  if (!element) return;
  QORBaseUnknown* child = nullptr;
  QORZvuModifyMode mode = QORZvuModifyBody;
  // A shape changed by QORMuiModifyGeom is announced by itself, then as the child of the linear
  // body with mode QORZvuModifyShape. Otherwise child stays null, which selects the whole-body
  // steps below and keeps the mode at QORZvuModifyBody.
  if (notification.IsExactly("QORMuiModifyGeom") && IsAShape(element)) {
    child = element->Identity();
    mode = QORZvuModifyShape;
    QORMuiModifyGeom geometry(child);
    Dispatch(geometry);
  }
  if (!child) {
    QORZVUIVisuInternalServices::SetRepNotUpToDateInAllViews(element.Get());
    std::vector<QORIID> dressUps;
    QORZVUIVisuInternalServices::GetDressUpInterfaces(element.Get(), dressUps);
    // An element with dress-up interfaces does not get the notification forwarded; the linear-body
    // update at the end goes out either way.
    if (dressUps.empty()) Dispatch(notification);
  }
  QORBaseUnknown_var object(Tool());
  const QORBaseUnknown_var tool(Tool());
  // Aggregated ordered sets shown as one bag are modified as the set that stands for them.
  if (QORZvrSetServices::IsARootSet(tool) != S_OK && !child &&
      QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(tool)) == 1) {
    QORBaseUnknown_var standing;
    // If no root set is found, the tool itself remains the object of the update.
    if (SUCCEEDED(QORZvrSetServices::GetRootSet(tool, standing, QORBaseUnknown_var())) && standing) object = standing;
  }
  QORMuiModifyInLinearBody linear(object.Get(), child, mode, nullptr, nullptr);
  Dispatch(linear);
}
