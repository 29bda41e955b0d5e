// The model events of mechanical features.

#include "Kivaform/QORZvrPrtCont/QORMechFeatModelEvent.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Carries the notifications of a feature upwards along two roads: to the clients of its own
// dispatcher, and, when the object is in implicit mode, straight to the nearest father that has
// model events. ConnectTo chooses the road for a child by setting the child's implicit flag or by
// subscribing to its dispatcher. A father of this same class that receives a notification
// dispatches it again, so one event climbs the tree level by level. Both roads are closed by the
// undo-delete filter, which runs before either of them.
QOR_REGISTER(QORMechFeatModelEvent)
    .Kind(2)
    .Extends("GeometricalElement", "Constraint", "MFparameter", "MFiconsPlug", "MechanicalElement")
    .Component("Kivaform")
    .Answers<QORIModelEvents>();

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";
// Upper bound on the fathers examined in one climb, a second stop beside the list of fathers
// already met.
constexpr int kMaxAncestors = 4096;
/// The build option under which the visualization services show aggregated ordered sets as one bag.
constexpr QORZvrBuildRepMode kBagForAggregatedOGS = 0x80;

QORBaseUnknown_var FirstRootOfDocument(QORBaseUnknown* feature) {
  const auto linkable = As<QORILinkableObject>(feature);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto roots = document ? As<QORIDocRoots>(document) : QORIDocRoots_var();
  const auto list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  // Host lists count from 1, so this is the first root; every missing link before it gives an
  // empty result instead.
  return list.IsEmpty() ? QORBaseUnknown_var() : list[1];
}

/// The father of a feature for its model events: its visu parent, its part, the part of its container,
/// or the first root of its document.
QORBaseUnknown_var EventFatherOf(QORBaseUnknown* feature) {
  // The first road that answers wins and the later ones are fallbacks. The answer can be the
  // object itself, for instance when a document's first root reaches the last fallback;
  // GetFatherModelEvents ends its climb on such a repeat.
  if (auto parent = VisuParentOf(feature)) return parent;
  if (const auto mechanical = As<QORIMechanicalFeature>(feature))
    if (auto part = mechanical->GetPart()) return As<QORBaseUnknown>(part);
  if (auto part = PartOf(feature)) return As<QORBaseUnknown>(part);
  return FirstRootOfDocument(feature);
}

}  // namespace

QORMechFeatModelEvent::QORMechFeatModelEvent() = default;

bool QORMechFeatModelEvent::IsImplicitFather() const {
  // The object model binds an extension to its object only once the extension is made, so the type of
  // the object decides the first road when it is first asked for.
  if (!implicitFather_) {
    // With no bound object, or when the answer is this extension itself, no type can be read and
    // the mode becomes implicit.
    QORBaseUnknown* bound = const_cast<QORMechFeatModelEvent*>(this)->GetImpl(0);
    const char* type = bound && bound != this ? bound->IsA() : nullptr;
    // The result is kept, so the type is read once. The test above asks whether a mode is set, not
    // whether it is true: an explicit mode given earlier by ConnectTo or SetDispatchingMode is not
    // overwritten.
    implicitFather_ = !(type && std::strcmp(type, "View") == 0);
  }
  return *implicitFather_;
}

// Climbs from the feature until a father answers the model-event interface; the feature's own
// events are never the result. If father B has none and its father C has, the first step records B
// and the second returns C's events. Empty for a null feature.
QORIModelEvents_var QORMechFeatModelEvent::GetFatherModelEvents(QORISpecObject* feature) {
  if (!feature) return {};
  QORBaseUnknown_var current(feature->Identity());
  // A chain of fathers without model events ends at the top; a father met again ends a looped one.
  std::vector<QORBaseUnknown*> met{current->Identity()};
  for (int step = 0; current && step < kMaxAncestors; ++step) {
    const QORBaseUnknown_var father = EventFatherOf(current.Get());
    if (!father || std::find(met.begin(), met.end(), father->Identity()) != met.end()) return {};
    if (auto events = As<QORIModelEvents>(father)) return events;
    met.push_back(father->Identity());
    current = father;
  }
  return {};
}

QORBaseUnknown_var QORMechFeatModelEvent::RootVisualizationBody(QORBaseUnknown* object) {
  QORIZviServicesForVisu_var services;
  if (!object || FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services)
    return {};
  // The mode is set before the top body is asked for, so that the lookup runs under it.
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(object)) == 1)
    services->SetBuildRepMode(kBagForAggregatedOGS);
  QORBaseUnknown_var top;
  if (FAILED(services->GetTopShapeBody(QORBaseUnknown_var(object), top))) return {};
  return top;
}

int QORMechFeatModelEvent::RefusedDuringUndoDelete(const QORNotification& notification) const {
  // Deletions still pass while a delete is being undone, and so does a notification without a meta
  // object; everything else is refused.
  if (!undoDelete_ || !notification.GetMetaObject() || notification.IsAKindOf("QORDelete")) return 0;
  ZvrTraceObject::Trace(kModelEventsTrace, " o UNDO DELETE : l'evenement ne sera pas dispatche ");
  return 1;
}

void QORMechFeatModelEvent::TraceEntry(const char* operation, const void* subject) const {
  ZvrTraceObject::Trace(kModelEventsTrace, "-> QORMechFeatModelEvent::%s for %p %p", operation,
                        static_cast<const void*>(this), subject);
}

void QORMechFeatModelEvent::TraceExit(const char* operation) const {
  ZvrTraceObject::Trace(kModelEventsTrace, "<- QORMechFeatModelEvent::%s", operation);
}

// The work sits in a separate function so that its early returns still reach the exit trace.
void QORMechFeatModelEvent::Dispatch(QORNotification& notification) {
  TraceEntry("Dispatch", &notification);
  DispatchOnBothRoads(notification);
  TraceExit("Dispatch");
}

void QORMechFeatModelEvent::DispatchOnBothRoads(QORNotification& notification) {
  if (RefusedDuringUndoDelete(notification)) return;
  if (dispatcher_ && dispatcher_->HasClients()) {
    ZvrTraceObject::Trace(kModelEventsTrace, " o QORMechFeatModelEvent::Dispatching : standard dispatch ");
    // A dispatcher that is this very object is skipped, since the notification would be handed
    // back to its sender.
    if (!SameObject(dispatcher_.Get(), this))
      dispatcher_->Dispatch(notification);
    else
      ZvrTraceObject::Trace(kModelEventsTrace,
                            " o standard dispatch FAILED because dispatcher is not valid (== this) ");
  }
  // Reached after the clients were served too: in implicit mode a notification takes both roads,
  // in explicit mode only the clients hear it.
  if (!IsImplicitFather()) return;
  // The father is searched anew for each notification, so a feature that has moved in the tree
  // reports to its present father.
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

QORNotificationDispatcher_var QORMechFeatModelEvent::GetDispatcher() {
  TraceEntry("GetDispatcher", nullptr);
  // Made on first request, which is why DispatchOnBothRoads tests for null before using it.
  if (!dispatcher_) dispatcher_ = QORMake<QORNotificationDispatcher>();
  TraceExit("GetDispatcher");
  return dispatcher_;
}

void QORMechFeatModelEvent::Receive(QORNotification& notification) {
  TraceEntry("Receive", &notification);
  Dispatch(notification);
  TraceExit("Receive");
}

void QORMechFeatModelEvent::ReceiveNotification(const char*, QORNotificationDispatcher*,
                                                QORNotification& notification) {
  Receive(notification);
}

void QORMechFeatModelEvent::SetDispatchingMode(QORMuiDispatchingMode mode) {
  // Any other mode leaves the current choice untouched.
  if (mode == QORMuiImplicitFather) implicitFather_ = true;
  if (mode == QORMuiExplicitFather) implicitFather_ = false;
}

// The child must not be null; ConnectTo checks it beforehand. This object is passed as the
// subscriber, and the callback feeds Receive, so a subscribed child's events travel on from here
// like any other.
void QORMechFeatModelEvent::Subscribe(QORIModelEvents* child) {
  const QORNotificationDispatcher_var dispatcher = child->GetDispatcher();
  if (!dispatcher) return;
  dispatcher->AddCallback(
      this, [this](const char* event, QORNotificationDispatcher* publisher, QORNotification& notification) {
        ReceiveNotification(event, publisher, notification);
      });
}

// True when the child's own climb already leads here or to the body that draws this object, so
// that no subscription is needed. Without an ancestor the answer is false and ConnectTo
// subscribes.
bool QORMechFeatModelEvent::IsImplicitConnection(QORBaseUnknown* child, QORIModelEvents* ancestor) const {
  QORBaseUnknown* me = const_cast<QORMechFeatModelEvent*>(this)->GetImpl(0);
  if (!ancestor || !me) return false;
  if (SameObject(ancestor, me)) return true;
  const auto spec = As<QORISpecObject>(child);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  // A direct father counts even when the climb ended at another ancestor.
  if (father && SameObject(father.Get(), me)) return true;
  // An ordered set hands its children's notifications up to the body that draws it.
  if (QORZvrSetServices::IsAnOrderedSet(QORBaseUnknown_var(me), 0) != S_OK) return false;
  const QORBaseUnknown_var top = RootVisualizationBody(me);
  // Example: this is an ordered set S drawn by body B. A deeper child whose climb ends at B is
  // implicit, because B is also the top body found for S.
  return top && top->IsEqual(ancestor);
}

void QORMechFeatModelEvent::ConnectTo(QORBaseUnknown* child) {
  TraceEntry("ConnectTo", child);
  const auto spec = As<QORISpecObject>(child);
  const auto events = As<QORIModelEvents>(child);
  if (spec) ZvrTraceObject::Trace(kModelEventsTrace, " o Connecting To %p", static_cast<void*>(spec.Get()));
  if (!events) {
    ZvrTraceObject::Trace(kModelEventsTrace, " o can't connect : eventObject is NULL ");
    return;
  }
  // The child's events are ours either as the interface's own object or as the object behind it.
  auto* ours = dynamic_cast<QORMechFeatModelEvent*>(events.Get());
  const bool boa = ours != nullptr;
  if (!ours) ours = dynamic_cast<QORMechFeatModelEvent*>(events->GetImpl(1));
  // A child that is no feature gives a null pointer here, hence no ancestor and an explicit
  // connection.
  const auto ancestor = GetFatherModelEvents(spec.Get());
  if (IsImplicitConnection(child, ancestor.Get())) {
    if (ours) {
      ZvrTraceObject::Trace(kModelEventsTrace,
                            boa ? " o implicit father connection (boa)" : " o implicit father connection (tie)");
      // No subscription is made in this case: the child would otherwise reach this object both by
      // climbing and through the callback.
      ours->implicitFather_ = true;
    } else {
      ZvrTraceObject::Trace(kModelEventsTrace, " o doing standard connection (not boa nor tie)");
      // The events belong to another class, whose mode cannot be set from here, so a subscription
      // carries them.
      Subscribe(events.Get());
    }
  } else {
    if (ours) {
      ZvrTraceObject::Trace(kModelEventsTrace,
                            boa ? " o explicit father connection (boa)" : " o explicit father connection (tie)");
      // Switched off before subscribing, so that the child's notifications arrive through its
      // dispatcher and do not also climb to the father.
      ours->implicitFather_ = false;
    }
    if (spec) ZvrTraceObject::Trace(kModelEventsTrace, " o the connected expected ");
    Subscribe(events.Get());
  }
  TraceExit("ConnectTo");
}

void QORMechFeatModelEvent::DeconnectFrom(QORBaseUnknown* child) {
  TraceEntry("DeconnectFrom", child);
  Deconnect(child);
  TraceExit("DeconnectFrom");
}

void QORMechFeatModelEvent::Deconnect(QORBaseUnknown* child) {
  const auto spec = As<QORISpecObject>(child);
  if (!spec) return;
  const auto childFather = As<QORIModelFather>(child);
  // Both this object and the child must offer the father interface; otherwise the call changes
  // nothing.
  if (!As<QORIModelFather>(Identity()) || !childFather) return;
  const auto ancestor = GetFatherModelEvents(spec.Get());
  if (!ancestor) return;
  if (const QORNotificationDispatcher_var dispatcher = ancestor->GetDispatcher())
    dispatcher->RemoveSubscriberCallbacks(this);
  if (const auto ancestorFather = As<QORIModelFather>(ancestor)) childFather->RemoveFather(ancestorFather.Get());
}
