#pragma once
// The model events of 3D geometrical elements: a constraint created on the element is shown under its
// visualization father, and what its sketches tell is filtered by whether the sketches are shown.

#include "Kivaform/QORZvrPrtCont/QORMechFeatModelEvent.h"

class QORMechGeomModelEvent : public QORMechFeatModelEvent {
  QOR_CLASS(QORMechGeomModelEvent);

 public:
  void Receive(QORNotification& notification) override;

 private:
  /// 1 when the notification was a constraint creation, dispatched as what it shows.
  int ReceiveConstraintCreation(QORNotification& notification);
  /// 1 when the notification told of a sketch and was dealt with.
  int ReceiveFromSketch(QORNotification& notification);
};
