// The model events of mechanical features.

#include "Kivaform/QORZvrPrtCont/QORMechFeatModelEvent.h"

#include <cstring>

#include "Host/Modeler/QORIMechanicalFeature.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"

QOR_REGISTER(QORMechFeatModelEvent).Kind(2).Component("Kivaform");

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";
constexpr int kMaxAncestors = 4096;

// The handle is built before the Release, so the parent stays referenced while the count that came
// with the raw pointer is given back.
QORISpecObject_var VisuParentOf(QORISpecObject* feature) {
  QORISpecObject* parent = nullptr;
  if (FAILED(QORMuiVisuTree::GetVisuParent(feature, parent, MfUnsetView, nullptr)) || !parent) return {};
  QORISpecObject_var held(parent);
  parent->Release();
  return held;
}

// The parent in the visualization tree wins; the part of a mechanical feature is only the fallback
// when that tree has none. An empty result ends the climb in GetFatherModelEvents.
QORISpecObject_var FatherOf(QORISpecObject* feature) {
  if (auto parent = VisuParentOf(feature)) return parent;
  if (const auto mechanical = As<QORIMechanicalFeature>(feature))
    if (auto part = mechanical->GetPart()) return part;
  return {};
}

// Identities are compared because two interface pointers to one object can differ. A null on
// either side counts as different, even from another null.
bool SameObject(QORBaseUnknown* left, QORBaseUnknown* right) {
  return left && right && left->Identity() == right->Identity();
}

}  // namespace

QORMechFeatModelEvent::QORMechFeatModelEvent() {
  // The name is compared exactly, so only an object whose own type name is "View" starts without
  // forwarding to its father; a type merely derived from it keeps the default.
  QORBaseUnknown* bound = GetImpl(0);
  const char* type = bound ? bound->IsA() : nullptr;
  if (type && std::strcmp(type, "View") == 0) implicitFather_ = false;
}

// The search starts at the father, so the feature's own model events are never the answer. With a
// feature under a set without model events, under a part that has them, the first step moves to
// the set and the second returns the part's. A null feature gives an empty handle.
QORIModelEvents_var QORMechFeatModelEvent::GetFatherModelEvents(QORISpecObject* feature) {
  QORISpecObject_var current(feature);
  // A chain of fathers without model events ends at the top; the bound only guards a looped chain.
  for (int step = 0; current && step < kMaxAncestors; ++step) {
    const QORISpecObject_var father = FatherOf(current.Get());
    // An object that is its own father ends the climb at once instead of using up the steps of the
    // bound.
    if (!father || SameObject(father.Get(), current.Get())) return {};
    if (auto events = As<QORIModelEvents>(father)) return events;
    current = father;
  }
  return {};
}

// Deletions still pass while an undo of a delete is running, and so does a notification without a
// meta object; everything else is refused with 1.
int QORMechFeatModelEvent::RefusedDuringUndoDelete(const QORNotification& notification) const {
  if (!undoDelete_ || !notification.GetMetaObject() || notification.IsAKindOf("QORDelete")) return 0;
  ZvrTraceObject::Trace(kModelEventsTrace, " o UNDO DELETE : l'evenement ne sera pas dispatche ");
  return 1;
}

// Subscribers are served first, then the father. When the father is of this class too, its Receive
// calls Dispatch again, so a notification climbs one ancestor with model events at a time until
// one has implicit forwarding off or no father is found.
void QORMechFeatModelEvent::Dispatch(QORNotification& notification) {
  if (RefusedDuringUndoDelete(notification)) return;
  if (dispatcher_ && dispatcher_->HasClients()) {
    ZvrTraceObject::Trace(kModelEventsTrace, " o QORMechFeatModelEvent::Dispatching : standard dispatch ");
    if (!SameObject(dispatcher_.Get(), this))
      dispatcher_->Dispatch(notification);
    else
      ZvrTraceObject::Trace(kModelEventsTrace,
                            " o standard dispatch FAILED because dispatcher is not valid (== this) ");
  }
  if (!implicitFather_) return;
  const auto father = GetFatherModelEvents(As<QORISpecObject>(Identity()).Get());
  if (!father) {
    ZvrTraceObject::Trace(kModelEventsTrace,
                          " o QORMechFeatModelEvent::Dispatching : implicit father dispatch FAILED ");
    return;
  }
  ZvrTraceObject::Trace(kModelEventsTrace,
                        " o QORMechFeatModelEvent::Dispatching : implicit father dispatch from %p to %p",
                        static_cast<void*>(this), static_cast<void*>(father.Get()));
  father->Receive(notification);
}

// The dispatcher is made on first request. Dispatch tests the field directly, so an object nobody
// asked for its dispatcher never creates one.
QORNotificationDispatcher_var QORMechFeatModelEvent::GetDispatcher() {
  if (!dispatcher_) dispatcher_ = QORMake<QORNotificationDispatcher>();
  return dispatcher_;
}

void QORMechFeatModelEvent::Receive(QORNotification& notification) { Dispatch(notification); }

void QORMechFeatModelEvent::ReceiveNotification(const char*, QORNotificationDispatcher*,
                                                QORNotification& notification) {
  Receive(notification);
}

void QORMechFeatModelEvent::SetDispatchingMode(QORMuiDispatchingMode mode) {
  // Any other mode leaves the flag as it was.
  if (mode == QORMuiImplicitFather) implicitFather_ = true;
  if (mode == QORMuiExplicitFather) implicitFather_ = false;
}

void QORMechFeatModelEvent::Subscribe(QORIModelEvents* child) {
  // Asking an object of this class for its dispatcher creates it if needed, so the child has a
  // client from here on and the first branch of its Dispatch becomes active.
  const QORNotificationDispatcher_var dispatcher = child->GetDispatcher();
  if (!dispatcher) return;
  dispatcher->AddCallback(
      this, [this](const char* event, QORNotificationDispatcher* publisher, QORNotification& notification) {
        ReceiveNotification(event, publisher, notification);
      });
}

bool QORMechFeatModelEvent::IsImplicitConnection(QORBaseUnknown* child, QORIModelEvents* ancestor) const {
  QORBaseUnknown* me = const_cast<QORMechFeatModelEvent*>(this)->GetImpl(0);
  // Without an ancestor the answer is false, even if the child's direct father is this object.
  if (!ancestor || !me) return false;
  if (SameObject(ancestor->GetImpl(0), me)) return true;
  const auto spec = As<QORISpecObject>(child);
  // The direct father is tried as well, because the ancestor found through the visualization tree
  // can be a different object.
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  return father && SameObject(father.Get(), me);
}

// A child reaches this object either by its implicit father flag or by a callback. Setting up both
// would deliver each of its notifications twice, so each branch chooses one.
void QORMechFeatModelEvent::ConnectTo(QORBaseUnknown* child) {
  const auto spec = As<QORISpecObject>(child);
  const auto events = As<QORIModelEvents>(child);
  if (spec) ZvrTraceObject::Trace(kModelEventsTrace, " o Connecting To %p", static_cast<void*>(spec.Get()));
  if (!events) {
    ZvrTraceObject::Trace(kModelEventsTrace, " o can't connect : eventObject is NULL ");
    return;
  }
  auto* ours = dynamic_cast<QORMechFeatModelEvent*>(events.Get());
  // When the interface pointer is not itself of this class, the implementation behind it is tried,
  // so that its flag can still be set.
  if (!ours) ours = dynamic_cast<QORMechFeatModelEvent*>(events->GetImpl(1));
  const auto ancestor = GetFatherModelEvents(spec.Get());
  if (IsImplicitConnection(child, ancestor.Get())) {
    if (ours) {
      ZvrTraceObject::Trace(kModelEventsTrace, " o implicit father connection (boa)");
      ours->implicitFather_ = true;
      return;
    }
    ZvrTraceObject::Trace(kModelEventsTrace, " o doing standard connection (not boa nor tie)");
    // An implementation of another class has no flag to set, so even an implicit father has to
    // listen through a callback.
    Subscribe(events.Get());
    return;
  }
  if (ours) {
    ZvrTraceObject::Trace(kModelEventsTrace, " o explicit father connection (boa)");
    // The flag is cleared so that the child reports through the callback below and not also to its
    // nearest ancestor.
    ours->implicitFather_ = false;
  }
  if (spec) ZvrTraceObject::Trace(kModelEventsTrace, " o the connected expected ");
  Subscribe(events.Get());
}

void QORMechFeatModelEvent::DeconnectFrom(QORBaseUnknown* child) {
  const auto spec = As<QORISpecObject>(child);
  if (!spec) return;
  const auto childFather = As<QORIModelFather>(child);
  // Nothing is undone unless this object and the child both answer QORIModelFather.
  if (!As<QORIModelFather>(Identity()) || !childFather) return;
  const auto ancestor = GetFatherModelEvents(spec.Get());
  if (!ancestor) return;
  if (const QORNotificationDispatcher_var dispatcher = ancestor->GetDispatcher())
    dispatcher->RemoveSubscriberCallbacks(this);
  if (const auto ancestorFather = As<QORIModelFather>(ancestor)) childFather->RemoveFather(ancestorFather.Get());
}
