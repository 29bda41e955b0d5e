// The removal of a stored target with side, dropping its deletion subscription first.

#include "Kivaform/SymbolicGroups/QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide.h"

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide)
    .Kind(4)
    .Base("QORSpecLifeCycleObjectExt")
    .Component("Kivaform")
    .Extends("SymbolicGroupTargetWithSide")
    .Answers<LifeCycleObject>();

// The subscriber is obtained from this very object, so the subscription has to be dropped before
// the base class removes it. A failure is recorded under 1001 without stopping the removal; with a
// mode other than 0 the subscription is left alone.
void QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide::remove(int mode) {
  constexpr QORTrail trail{"Erreur QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide::remove"};
  if (mode == 0)
    if (const auto subscriber = As<QORIZviSGTargetWithSideSubscriber>(Identity()))
      if (FAILED(subscriber->RemoveListenerOnPointedTarget())) trail.Leave(1001);
  QORSpecLifeCycleObjectExt::remove(mode);
}
