// The subscription of a stored target with side to its element's deletion, and the callback that follows it.

#include "Kivaform/SymbolicGroups/QOREZvrSGTargetWithSideSubscriber.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"

QOR_REGISTER(QOREZvrSGTargetWithSideSubscriber)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupTargetWithSide")
    .Answers<QORIZviSGTargetWithSideSubscriber>();

namespace {

QORIZviSymbolicGroupTarget_var TargetElementOf(QORBaseUnknown* self) {
  QORIZviSymbolicGroupTarget_var element;
  if (const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(self)) withSide->GetTargetElement(element);
  return element;
}

}  // namespace

HRESULT QOREZvrSGTargetWithSideSubscriber::AddListenerOnTargetForDelete() {
  constexpr QORTrail trail{"Erreur QOREZvrSGTargetWithSideSubscriber::AddListenerOnTargetForDelete"};
  const QORIZviSymbolicGroupTarget_var element = TargetElementOf(Identity());
  const QORISpecObject_var feature = As<QORISpecObject>(element);
  const QORISpecEvents_var events = As<QORISpecEvents>(element);
  if (!feature || !events) return trail.Fail(1001);
  QORCallbackManager* manager = GetDefaultCallbackManager(feature->Identity());
  if (!manager) return trail.Fail(1002);
  manager->AddCallback(events->GetDeleteEventName(), Identity(),
                       [subscriber = QORBaseUnknown_WR(Identity())](const char*, QORBaseUnknown*, QORBaseUnknown*) {
                         if (const QORBaseUnknown_var held = subscriber.Get()) CallBackForDeleteOfTarget(held.Get());
                       });
  return S_OK;
}

HRESULT QOREZvrSGTargetWithSideSubscriber::RemoveListenerOnPointedTarget() {
  constexpr QORTrail trail{"Erreur QOREZvrSGTargetWithSideSubscriber::RemoveListenerOnPointedTarget"};
  const QORIZviSymbolicGroupTarget_var element = TargetElementOf(Identity());
  if (!element) return trail.Fail(1001);
  if (QORCallbackManager* manager = GetDefaultCallbackManager(element->Identity()))
    manager->RemoveCallbacksOf(Identity());
  return S_OK;
}

void QOREZvrSGTargetWithSideSubscriber::CallBackForDeleteOfTarget(QORBaseUnknown* subscriber) {
  constexpr QORTrail trail{"Erreur QOREZvrSGTargetWithSideSubscriber::CallBackForDeleteOfTarget"};
  const QORISpecObject_var target = As<QORISpecObject>(subscriber);
  if (!target) return trail.Leave(1001);
  if (const QORISpecObject_var group = target->GetFather()) {
    if (FAILED(group->Remove(target, 0))) trail.Leave(1002);
  } else if (const LifeCycleObject_var life = As<LifeCycleObject>(target)) {
    life->remove(0);
  } else {
    trail.Leave(1003);
  }
}
