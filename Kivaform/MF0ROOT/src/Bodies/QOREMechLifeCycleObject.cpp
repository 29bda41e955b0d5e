// The removal of bodies, geometrical sets and the part, told to the feature's notifier first.

#include "Kivaform/MF0ROOT/QOREMechLifeCycleObject.h"

#include "Host/Modeler/Visualization/QORIZVNotifier.h"

QOR_REGISTER(QOREMechLifeCycleObject)
    .Kind(2)
    .Base("QORSpecLifeCycleObjectExt")
    .Extends("MechanicalTool", "WFSTool", "HybridBody")
    .Answers<LifeCycleObject>();

QOR_REGISTER(QOREMechLifeCycleObjectPart)
    .Kind(4)
    .Base("QOREMechLifeCycleObject")
    .Extends("MechanicalPart")
    .Answers<LifeCycleObject>();

void QOREMechLifeCycleObject::remove(int mode) {
  if (mode == 0)
    if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IAmDeleted();
  QORSpecLifeCycleObjectExt::remove(mode);
}

void QOREMechLifeCycleObjectPart::remove(int mode) { QOREMechLifeCycleObject::remove(mode); }
