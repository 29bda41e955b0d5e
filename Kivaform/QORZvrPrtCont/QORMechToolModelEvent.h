#pragma once
// The model events of bodies and sets. What happens inside an ordered body goes to the body that draws it;
// the notifications of children become those that the visualization of bodies understands: a modification
// in a linear body, a modification of a solid, a constraint appended, a child created under its visualization
// father. New geometric results are also given the graphic standard and the default creation properties.

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrPrtCont/QORMechFeatModelEvent.h"

class QORModify;

class QORMechToolModelEvent : public QORMechFeatModelEvent {
  QOR_CLASS(QORMechToolModelEvent);

 public:
  void Receive(QORNotification& notification) override;

 private:
  /// The tool's own feature: the father of what its children tell.
  QORBaseUnknown* Tool() { return GetImpl(0); }
  void ReceiveOnTool(QORNotification& notification);
  /// 1 when the notification went to the body that draws this ordered tool.
  int RedirectToRootBody(QORNotification& notification);
  void DispatchConstraintChange(QORNotification& notification);
  void ReceiveModification(QORModify& modification, bool ordered);
  void ReceiveGeometricModification(QORModify& modification, QORBaseUnknown* object, bool ordered);
  void ReceiveOtherModification(QORModify& modification);
  void ReceiveCreation(QORNotification& notification);
  void ReceiveDeletion(QORNotification& deletion, bool ordered);
  void ModifyInLinearBody(const QORISpecObject_var& element, QORNotification& notification);
};
