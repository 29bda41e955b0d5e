// The part's handling of visu-tree events: a notification is handed to every tool or to one child.

#include "Kivaform/MF0STARTUP/QOREZvrVisuTreeEventHandlingForPart.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"

// Passes a notification received by a mechanical part on to the objects below it that handle
// visu-tree events themselves. HandleEvent picks the route from the exact notification class: a
// modification goes to each child of type QORIBasicTool, an append or a removal goes to the object
// it names, and other classes end in S_OK with nothing done. No tree state is kept here; the
// receivers answer the same interface and do the work.
QOR_REGISTER(QOREZvrVisuTreeEventHandlingForPart)
    .Kind(4)
    .Base("QORIZviVisuTreeEventHandling")
    .Component("Kivaform")
    .Extends("MechanicalPart")
    .Answers<QORIZviVisuTreeEventHandling>();

HRESULT QOREZvrVisuTreeEventHandlingForPart::HandleEvent(QORNotification& notification) {
  const QORBaseUnknown_var part(Identity());
  ZvrTraceObject::Trace(kVisuTreeTrace, "QOREZvrVisuTreeEventHandlingForPart::HandleEvent : Event  %s on %s",
                        notification.IsA(), TraceName(part).c_str());
  if (notification.IsExactly("QORModify") || notification.IsExactly("QORMuiModifyNow"))
    return HandToEveryTool(notification);
  // The exact class test is what makes the static_cast to the notification type valid.
  if (notification.IsExactly("QORMuiAppend"))
    return HandToChild(notification, static_cast<QORMuiAppend&>(notification).Who());
  if (notification.IsExactly("QORMuiRemove"))
    return HandToChild(notification, static_cast<QORMuiRemove&>(notification).Who());
  return S_OK;
}

HRESULT QOREZvrVisuTreeEventHandlingForPart::HandToEveryTool(QORNotification& notification) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForPart::HandleEvent"};
  const auto descendants = As<QORIDescendants>(Identity());
  if (!descendants) return trail.Fail(100);
  const QORListValQORISpecObject_var tools = descendants->GetAllChildren("QORIBasicTool");
  // A part without tools counts as a failure here, not as an empty success.
  if (tools.IsEmpty()) return trail.Fail(200);
  for (const auto& tool : tools) {
    const auto handling = As<QORIZviVisuTreeEventHandling>(tool);
    if (!handling) return trail.Fail(300);
    // The first failing tool ends the loop: tools before it have handled the notification, tools
    // after it never see it.
    if (FAILED(handling->HandleEvent(notification))) return trail.Fail(400);
  }
  return S_OK;
}

HRESULT QOREZvrVisuTreeEventHandlingForPart::HandToChild(QORNotification& notification, QORBaseUnknown* child) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForPart::HandleEvent"};
  const auto handling = As<QORIZviVisuTreeEventHandling>(child);
  // Unlike a tool in HandToEveryTool, a child that does not answer the interface is skipped with
  // S_OK.
  if (!handling) return S_OK;
  if (FAILED(handling->HandleEvent(notification))) return trail.Fail(500);
  return S_OK;
}
