// The model events of the part: storing, committing and sending.

#include "Kivaform/QORZvrPrtCont/QORMechPartModelEvent.h"

#include <algorithm>
#include <cstring>

#include "Host/Documents/QOROmbMonitor.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORZviServicesAccessPriv.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Visualization/QORIZviVisuTreeEventHandling.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Holds back the modification events of a part until its transaction ends, then sorts, thins out
// and sends them. Dispatch either stores a notification or passes it at once to the visualization
// trees, the dispatcher and the listeners, depending on the commit mode. At the end of a
// transaction, or on CommitNow, RunEndTransaction lets FindRebuiltObjects prune the stored events
// and SendIt feeds the rest back through Dispatch under a temporary SynchronousCommit. The commit
// mode, the two stores, the list of modifications and the unstacking flag are shared by these
// steps.
QOR_REGISTER(QORZvrEndTransactionReceiver).Kind(1).Base("QORCommand").Component("Kivaform");
QOR_REGISTER(QORMechPartModelEvent)
    .Kind(2)
    .Base("QORMechFeatModelEvent")
    .Extends("MechanicalPart")
    .Component("Kivaform")
    .Answers<QORIModelEvents, QORIMuiPartModelEventManagement, QORIZviPartModelEventManagement,
             QORIZviPartModelEventManagementPriv, QORIZviPartVisualizationEventManagement,
             QORIMuiModifyShowTransaction>();

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";
/// The warning through which the listeners of the part learn of its visualization modifications.
constexpr QORZvrWarningType kVisualizationWarning = 9;
/// The host's count of notifications that parts dispatched.
constexpr int kDispatchCounter = 24;
/// The visualization-events flags under which the part dispatches nothing.
constexpr std::int32_t kSilentVisuEvents = 6;

void Trace(const char* text) { ZvrTraceObject::Trace(kModelEventsTrace, text); }

/// A stored clone keeps one reference on its object while it is a modification.
QORMechPartModelEvent::Stored Keep(const QORNotification& notification) {
  // A clone is stored because the entry is sent at the end of the transaction, after the call that
  // brought the notification has returned.
  QORMechPartModelEvent::Stored stored{notification.Clone(), {}};
  if (stored.event && stored.event->IsAKindOf("QORModify"))
    stored.object = QORBaseUnknown_var(NotifiedObject(stored.event.Get()));
  return stored;
}

bool Synchronized() { return QORZVUIVisuInternalServices::SynchronizeGraphicProperties() != 0; }

bool MovesVisuTrees() { return QORZvrLevelManagerCommon::ZVR_MOVE_VISUTREE_IN_MODEL() != 0; }

void UpdateOutdatedVisuTrees(QORBaseUnknown* part) {
  if (!MovesVisuTrees()) return;
  if (const auto trees = As<QORIZviLinearVisuTreesManager>(part)) trees->UpdateOutdatedVisuTrees();
}

// A path of fewer than two elements yields null; for a path of 3 elements, element 2 is taken.
QORBaseUnknown* FatherAboveLeaf(const QORModifyVisProperties& event) {
  QORPathElement* path = event.GetPathElement();
  if (!path || path->GetSize() < 2) return nullptr;
  return path->GetElement(path->GetSize() - 1).Get();
}

// Tells whether a newly added change of look replaces a stored one. The property values are not
// compared, so the later change wins. A solid set needs just the same object, while another object
// must also be reached through the same father, because one object seen under two fathers keeps
// two events.
int SameVisProperties(const QORModifyVisProperties& a, const QORNotification& added) {
  const auto* b = dynamic_cast<const QORModifyVisProperties*>(&added);
  if (!b) return 0;
  if (a.IsExactly("QORZvrModifyGNVisProperties") || b->IsExactly("QORZvrModifyGNVisProperties")) return 0;
  QORBaseUnknown* object = a.GetObject();
  if (!object || !SameObject(object, b->GetObject())) return 0;
  if (a.GetPropertyType() >= 2 || b->GetPropertyType() >= 2) return 0;
  if (QORZvrSetServices::IsASolidSet(QORBaseUnknown_var(object)) == S_OK) return 1;
  QORBaseUnknown* left = FatherAboveLeaf(a);
  return left && SameObject(left, FatherAboveLeaf(*b)) ? 1 : 0;
}

int SameLinearBodyChange(const QORMuiModifyInLinearBody& a, const QORMuiModifyInLinearBody& b) {
  return a.GetObject() == b.GetObject() && a.GetModifiedChild() == b.GetModifiedChild() &&
                 a.GetModifyMode() == b.GetModifyMode() && a.GetOldInput() == b.GetOldInput() &&
                 a.GetNewInput() == b.GetNewInput()
             ? 1
             : 0;
}

/// The interface through which the windows show objects: the 3D visualization unless the window manager
/// names another.
QORIID VisualizationInterface() {
  // This default stays when the access cannot be created or does not name an interface.
  QORIID visuInterface = QORI3DGeoVisu::IID();
  QORIZviAccessForWindowManagerLight_var access;
  if (SUCCEEDED(QORZviServicesAccessPriv::CreateZviAccessForWindowManagerLight(access)) && access) {
    QORIID named;
    if (SUCCEEDED(access->GetVisuInterface(named))) visuInterface = named;
  }
  return visuInterface;
}

int IsAValidObjectForVisuTreeUpdate(QORBaseUnknown* object) { return Answers(object, VisualizationInterface()); }

// An object whose 3D visualization is up to date is accepted at once; otherwise it is accepted
// when it has no dress-up interfaces. SendIt hands refused objects to SendToVisuTrees instead.
int IsAValidObjectForEvent(QORBaseUnknown* object) {
  if (!Answers(object, VisualizationInterface())) return 0;
  // Only the 3D visualization tells whether the object is drawn already.
  if (const auto visu = As<QORI3DGeoVisu>(object); visu && visu->IsRepUpToDate()) return 1;
  std::vector<QORIID> dressUps;
  QORZVUIVisuInternalServices::GetDressUpInterfaces(object, dressUps);
  return dressUps.empty() ? 1 : 0;
}

}  // namespace

QORMechPartModelEvent::QORMechPartModelEvent() { SubscribeToEndTransaction(); }

QORMechPartModelEvent::~QORMechPartModelEvent() {
  UnsubscribeToEndTransaction();
  sending_ = nullptr;
  workingObject_ = QORBaseUnknown_WR();
  modifications_.clear();
}

// Does nothing when a receiver already exists, so the part is not subscribed twice. Without a main
// application the commit mode is left as it was, since no end of transaction would come to empty
// the stores.
void QORMechPartModelEvent::SubscribeToEndTransaction() {
  QORApplication* application = QORApplication::MainApplication();
  if (!application || receiver_) return;
  receiver_ = QORMake<QORZvrEndTransactionReceiver>();
  application->Subscribe(QORApplication::EndTransactionEvent, receiver_.Get(), this,
                         [](QORCommand* receiver, void* data) {
                           OnEndTransaction(dynamic_cast<QORZvrEndTransactionReceiver*>(receiver), 1, data);
                         });
  commitMode_ = AsynchronousCommit;
}

// Also drops whatever is still stored: after this call the pending events are not sent.
void QORMechPartModelEvent::UnsubscribeToEndTransaction() {
  QORApplication* application = QORApplication::MainApplication();
  if (application && receiver_) {
    application->Unsubscribe(QORApplication::EndTransactionEvent, receiver_.Get());
    // The callback data is a raw pointer to this part. The mark lets OnEndTransaction turn away a
    // late call before it touches that pointer, while the receiver itself is deleted later.
    receiver_->deleted = 1;
    QORCommandDeletion::Defer(receiver_.Get());
  }
  receiver_ = nullptr;
  storedModify_.clear();
  storedAttribute_.clear();
}

HRESULT QORMechPartModelEvent::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  if (toState == QORComponentState::Deleted || toState == QORComponentState::Removed) {
    UnsubscribeToEndTransaction();
    sending_ = nullptr;
  }
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}

HRESULT QORMechPartModelEvent::GetCommitMode(QORMuiCommitMode& mode) {
  mode = commitMode_;
  return S_OK;
}

HRESULT QORMechPartModelEvent::SetCommitMode(QORMuiCommitMode mode) {
  // Dispatch discards notifications in GarbageCommit before they reach the trees, so leaving that
  // mode has to bring the trees up to date.
  if (commitMode_ == GarbageCommit && mode != GarbageCommit) UpdateOutdatedVisuTrees(Identity());
  commitMode_ = mode;
  return S_OK;
}

HRESULT QORMechPartModelEvent::GetNumberOfRemainingStoredEvents(int& count) {
  // Stored attribute events are not counted. While SendIt runs, entries already taken out still
  // count, because their slots are blanked and the list is cleared at the end.
  count = static_cast<int>(storedModify_.size());
  return S_OK;
}

HRESULT QORMechPartModelEvent::GetPartUnstackingEventsStatus(unsigned char& unstacking) {
  unstacking = unstacking_ ? 1 : 0;
  return S_OK;
}

HRESULT QORMechPartModelEvent::GetListOfVisualizationModifications(QORListValQORBaseUnknown_var& modifications) {
  // Appends to the caller's list without emptying it first.
  for (const auto& modification : modifications_) modifications.Append(modification);
  return S_OK;
}

HRESULT QORMechPartModelEvent::AddVisualizationModificationObject(const QORBaseUnknown_var& modification) {
  modifications_.push_back(modification);
  return S_OK;
}

HRESULT QORMechPartModelEvent::ClearListOfVisualizationModifications() {
  modifications_.clear();
  return S_OK;
}

// Dispatch

void QORMechPartModelEvent::Dispatch(QORNotification& notification) {
  const bool deletion = notification.IsAKindOf("QORDelete");
  // Deletions pass both filters below, because the stores must drop the deleted object even when
  // nothing else is dispatched.
  if (notification.GetMetaObject() && !deletion) {
    if (commitMode_ == GarbageCommit) {
      Trace(" > GARBAGE < ");
      return;
    }
    // The flags are a bit mask: 6 is 2 + 4, so a mode with either bit set silences the part, while
    // mode 1 does not.
    if (QORMfVisuModes::GetVisuEventsMode() & kSilentVisuEvents) return;
  }
  if (RefusedDuringUndoDelete(notification)) return;
  // Temporary colours are kept out of the attribute store. A storing method that returns 1 has
  // taken the event over, and the dispatch stops there until the end of the transaction.
  if ((notification.IsAKindOf("QORMuiModifyAttribute") && !notification.IsAKindOf("QORMuiModifyTemporaryColor")) ||
      notification.IsAKindOf("QORModifyVisuMode")) {
    if (StoreModifiedAttribute(notification)) return;
  } else if (notification.IsAKindOf("QORModify")) {
    if (StoreModified(notification)) return;
  } else if (deletion) {
    DropDeletedObject(notification);
  }
  Trace(" o Dispatching ");
  QOROmbMonitor::Add(kDispatchCounter, 1);
  // The trees are told first, then the dispatcher, and the listeners last, once the change has
  // been dispatched.
  HandleVisuTreeEvent(notification);
  GetDispatcher()->Dispatch(notification);
  if (ShouldWarnListeners(notification)) DispatchEventForListener(notification);
}

void QORMechPartModelEvent::DropDeletedObject(QORNotification& deletion) {
  QORBaseUnknown* object = NotifiedObject(&deletion);
  // Events for a deleted object must leave both stores, or the end of the transaction would send
  // them for an object that is gone.
  RemoveIt(storedModify_, object);
  RemoveIt(storedAttribute_, object);
  ResetVisualizationsOf(object);
}

void QORMechPartModelEvent::ResetVisualizationsOf(QORBaseUnknown* deleted) {
  const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(deleted);
  // An S_FALSE answer, meaning the object is not a solid set, ends the work here.
  if (!prerequisites || QORZvrSetServices::IsASolidSet(QORBaseUnknown_var(deleted)) == S_FALSE) return;
  std::vector<QORIID> visuInterfaces;
  QORIZviAccessForWindowManagerLight_var access;
  // When the window manager cannot list its interfaces, just the 3D visualization is reset.
  if (FAILED(QORZviServicesAccessPriv::CreateZviAccessForWindowManagerLight(access)) || !access ||
      FAILED(access->ListVisuInterfaces(visuInterfaces)))
    visuInterfaces = {QORI3DGeoVisu::IID()};
  for (const QORIID& visuInterface : visuInterfaces) prerequisites->ResetVisualization(visuInterface);
}

void QORMechPartModelEvent::HandleVisuTreeEvent(QORNotification& notification) {
  if (!MovesVisuTrees()) return;
  if (const auto handling = As<QORIZviVisuTreeEventHandling>(NotifiedObject(&notification)))
    handling->HandleEvent(notification);
}

// In SynchronousCommit the listeners hear of the modifications one by one. In AsynchronousCommit
// they hear at once of an exact QORMuiModifyNow, and the stored events are announced when they are
// sent. The other modes give no warning here.
int QORMechPartModelEvent::ShouldWarnListeners(const QORNotification& notification) const {
  if (commitMode_ == SynchronousCommit)
    return notification.IsAKindOf("QORMuiModify") ||
           (notification.IsAKindOf("QORModify") && !notification.IsAKindOf("QORModifySubElementsVisProperties")) ||
           notification.IsAKindOf("QORMuiModifyInLinearBody");
  if (commitMode_ == AsynchronousCommit) return notification.IsExactly("QORMuiModifyNow");
  return 0;
}

void QORMechPartModelEvent::DispatchEventForListener(QORNotification& notification) {
  // The listeners read the modification from the list, so it must be added before the warning and
  // cleared after it. The clearing also removes modifications that RunEndTransaction had put
  // there, which were offered along with this one.
  AddVisualizationModificationObject(notification.Clone());
  WarnListeners();
  ClearListOfVisualizationModifications();
}

void QORMechPartModelEvent::WarnListeners() {
  const auto dispatcher = As<QORIZviGlobalDispatcher>(Identity());
  if (!dispatcher) return;
  QORZvrWarning warning(kVisualizationWarning, dispatcher);
  QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning);
}

// Storing

int QORMechPartModelEvent::StoreModified(QORNotification& notification) {
  // SendOne relies on this test: it switches to SynchronousCommit so that a stored event is
  // dispatched rather than stored again.
  if (commitMode_ == SynchronousCommit) {
    Trace(" o QORMechPartModelEvent::StoreModified : SynchronousCommit : No Event Stored ");
    return 0;
  }
  if (!notification.IsAKindOf("QORMuiModify") && !notification.IsExactly("QORModify") &&
      !notification.IsExactly("QORMuiModifyInLinearBody") && !notification.IsAKindOf("QORModifyVisProperties")) {
    Trace(
        " o QORMechPartModelEvent::StoreModified : Mode AsynchronousCommit mais l event ne peut pas etre stored : "
        "On dispatch");
    return 0;
  }
  // Equal events are removed and the new one goes to the end, so the latest version and position
  // win: A, B, then an equal A gives B, A. Walking backwards keeps the remaining positions valid
  // after an erase.
  for (auto position = storedModify_.size(); position-- > 0;) {
    if (!storedModify_[position].event || !IsSameEvent(*storedModify_[position].event, notification)) continue;
    Trace(" o QORMechPartModelEvent::StoreModified : removing a duplicate Modify event ");
    storedModify_.erase(storedModify_.begin() + static_cast<std::ptrdiff_t>(position));
  }
  storedModify_.push_back(Keep(notification));
  if (NotifiedObject(&notification)) Trace(" o QORMechPartModelEvent::StoreModified : storing a Modify event ");
  return 1;
}

int QORMechPartModelEvent::StoreModifiedAttribute(QORNotification& notification) {
  // Attribute events wait only while the graphic properties are not synchronized; once they are,
  // the event is dispatched at once.
  if (commitMode_ == SynchronousCommit || Synchronized()) return 0;
  storedAttribute_.push_back(Keep(notification));
  Trace(" o QORMechPartModelEvent::StoreModifiedAttribute : storing a Modify event ");
  return 1;
}

// Compares by the stored event's class first. Changes of look are matched just with other changes
// of look, linear body changes need the same object, child, mode and inputs, and plain QORModify
// events need the same object and interface. What is left is decided by QORMuiModify's own IsSame.
int QORMechPartModelEvent::IsSameEvent(const QORNotification& stored, const QORNotification& added) {
  if (const auto* properties = dynamic_cast<const QORModifyVisProperties*>(&stored))
    return SameVisProperties(*properties, added);
  if (stored.IsExactly("QORMuiModifyInLinearBody") && added.IsExactly("QORMuiModifyInLinearBody"))
    return SameLinearBodyChange(static_cast<const QORMuiModifyInLinearBody&>(stored),
                                static_cast<const QORMuiModifyInLinearBody&>(added));
  if (stored.IsExactly("QORModify") && added.IsExactly("QORModify")) {
    const auto& a = static_cast<const QORModify&>(stored);
    const auto& b = static_cast<const QORModify&>(added);
    if (a.GetObject() == b.GetObject() && a.GetInterfaceIID() == b.GetInterfaceIID()) return 1;
  }
  const auto* a = dynamic_cast<const QORMuiModify*>(&stored);
  const auto* b = dynamic_cast<const QORMuiModify*>(&added);
  return a && b ? a->IsSame(*b) : 0;
}

void QORMechPartModelEvent::RemoveIt(StoredList& events, QORBaseUnknown* object) {
  if (!object) return;
  std::erase_if(events, [object](const Stored& stored) {
    // Slots blanked by SendIt have no event and are kept, so they must be tested before the object
    // is asked for.
    return stored.event.Get() && SameObject(NotifiedObject(stored.event.Get()), object);
  });
}

void QORMechPartModelEvent::RemoveEventForObject(const QORBaseUnknown_var& object) {
  RemoveIt(storedModify_, object.Get());
}

// Keeps one reference per call with +1 and gives one back per call with -1. The same object may be
// held several times: two calls with +1 and one with -1 leave one reference. Any other change is
// ignored.
void QORMechPartModelEvent::UpdateObjectReferenceCounter(const QORNotification& notification, int change) {
  QORBaseUnknown* object = notification.IsAKindOf("QORModify") ? NotifiedObject(&notification) : nullptr;
  if (!object) return;
  if (change == 1) {
    keptObjects_.emplace_back(object);
  } else if (change == -1) {
    const auto kept = std::find_if(keptObjects_.begin(), keptObjects_.end(),
                                   [object](const QORBaseUnknown_var& held) { return SameObject(held.Get(), object); });
    if (kept != keptObjects_.end()) keptObjects_.erase(kept);
  }
}

// Sending

int QORMechPartModelEvent::CanBeOptimized(QORBaseUnknown* object) {
  // Returns 1 for an object drawn as a tool, 2 for one drawn as a geometrical element, and 0 when
  // its events must be sent just as they were stored. The two nonzero values are treated
  // differently when events are reordered.
  if (QORZvrLevelManagerCommon::IS_A_CSI_SESSION() == 1) return 0;
  const auto visu = As<QORI3DGeoVisu>(object);
  QORBaseUnknown* implementation = visu ? visu->GetImpl(1) : nullptr;
  const char* type = implementation ? implementation->IsA() : nullptr;
  if (!type) return 0;
  if (std::strcmp(type, "QORMuiToolVisu") == 0) return 1;
  if (std::strcmp(type, "QORMuiGeomVisu") == 0) return 2;
  return 0;
}

// The parity of the result matters: odd types (1 and 9) rebuild the object, while even types (2
// for a change of look, 4 for the rest) can be dropped once the object is rebuilt. A new type must
// keep to this, because SendIt and FindRebuiltObjects test `type % 2`.
int QORMechPartModelEvent::EventType(const QORNotification* event) const {
  if (!event) return 4;
  if (event->IsExactly("QORModify") || event->IsExactly("QORMuiModifySolid") || event->IsExactly("QORMuiModifyGeom"))
    return 1;
  if (event->IsExactly("QORMuiModifyInLinearBody")) {
    const auto mode = static_cast<const QORMuiModifyInLinearBody*>(event)->GetModifyMode();
    if (mode == 0) return 1;
    if (mode == 1) return 4;
    // For the remaining modes, a change in a linear body counts as a rebuild (9) when no object is
    // being worked on, and as a lesser event (4) otherwise.
    return workingObject_.GetRaw() ? 4 : 9;
  }
  if (event->IsAKindOf("QORModifyVisProperties") || event->IsAKindOf("QORMuiModifyAttribute")) return 2;
  return 4;
}

// Changes of look and temporary colours go out bare; other events are framed when the object is a
// 3D geometrical element or a basic tool. `object` must not be null.
int QORMechPartModelEvent::SendsInTransaction(const QORNotification& event, QORBaseUnknown* object) const {
  if (event.IsAKindOf("QORModifyVisProperties") || event.IsAKindOf("QORMuiModifyTemporaryColor")) return 0;
  QORBaseUnknown* implementation = object->GetImpl(0);
  return (implementation && implementation->IsAKindOf("GeometricalElement3D")) || As<QORIBasicTool>(object);
}

void QORMechPartModelEvent::SendOne(QORNotification& event, QORBaseUnknown* object, int transactions) {
  Trace(" o QORMechPartModelEvent::SendIt : dispatching a stored Modify event ");
  const QORMuiCommitMode kept = commitMode_;
  // Without this switch Dispatch would put the event back into the store that is being emptied.
  commitMode_ = SynchronousCommit;
  sending_ = &event;
  // The mode comes back however the sending ends.
  struct Restore {
    QORMechPartModelEvent& events;
    QORMuiCommitMode mode;
    ~Restore() {
      events.sending_ = nullptr;
      events.commitMode_ = mode;
    }
  } restore{*this, kept};
  const bool wrapped = transactions && SendsInTransaction(event, object);
  if (wrapped) {
    QORBeginTransactionOn begin(object);
    Dispatch(begin);
  }
  Dispatch(event);
  if (wrapped) {
    QOREndTransactionOn end(object);
    Dispatch(end);
  }
}

void QORMechPartModelEvent::SendToVisuTrees(QORNotification& event, QORBaseUnknown* object) {
  // When the trees are not moved into the model, an object the windows cannot show has no one left
  // to tell, and the event is dropped.
  if (!MovesVisuTrees()) {
    Trace(" o not a QORIVisuObject : event not sent ");
    return;
  }
  if (!IsAValidObjectForVisuTreeUpdate(object)) {
    Trace(" o not valid for VisuTree update : event not sent ");
  } else if (const auto handling = As<QORIZviVisuTreeEventHandling>(object)) {
    if (dynamic_cast<QORModelEntityNotification*>(&event) && SUCCEEDED(handling->HandleEvent(event)))
      Trace(" o not a QORIVisuObject : event sends on QORIZviVisuTreeEventHandling ");
  } else {
    Trace(" o not a QORIVisuObject and not adhering QORIZviVisuTreeEventHandling : event not sent ");
  }
  Trace(" o not a QORIVisuObject : event visu not sent ");
}

// Returns 1 when the list was gone through, 0 when there was nothing to send or no part, and -1
// when the events stay stored. `transactions` set to 0 sends them without begin and end
// notifications.
int QORMechPartModelEvent::SendIt(StoredList& events, PointerSet& rebuilt, PointerSet& solids, int transactions) {
  if (events.empty()) return 0;
  if (!As<QORISpecObject>(Identity())) {
    UnsubscribeToEndTransaction();
    Trace(" o QORMechPartModelEvent::SendIt : No part, return");
    return 0;
  }
  // The events remain stored for a later call. CommitNow gets past this test because it sets
  // SynchronousCommit first.
  if (commitMode_ == DeferredCommit) return -1;
  ZvrTraceObject::Trace(kModelEventsTrace, " o QORMechPartModelEvent::SendIt : elems to modify :  %d",
                        static_cast<int>(events.size()));
  for (std::size_t position = 0; position < events.size(); ++position) {
    // The copy keeps the event and its object alive during the dispatch, even if a deletion that
    // the dispatch provokes purges the store.
    const Stored entry = events[position];
    events[position] = Stored{};
    QORBaseUnknown* object = NotifiedObject(entry.event.Get());
    if (!entry.event || !object) continue;
    const int optimized = CanBeOptimized(object);
    const int type = EventType(entry.event.Get());
    if (!rebuilt.empty() && optimized) {
      // A lesser event is pointless once the same object is rebuilt in this batch.
      // FindRebuiltObjects removed those stored before the rebuild; this test catches those stored
      // after it and the attribute events.
      if (type % 2 == 0 && rebuilt.count(object->Identity())) continue;
      // A tool that is rebuilt and also has a change of look in the batch gets its children type
      // set to 0 on the stored clone, just before it is sent.
      if (type % 2 == 1 && optimized == 1 && solids.count(object->Identity()))
        if (auto* solid = dynamic_cast<QORMuiModifySolid*>(entry.event.Get())) solid->SetChildrenType(0);
    }
    if (IsAValidObjectForEvent(object))
      SendOne(*entry.event, object, transactions);
    else
      SendToVisuTrees(*entry.event, object);
  }
  events.clear();
  return 1;
}

int QORMechPartModelEvent::SendModified(PointerSet& rebuilt, PointerSet& solids) {
  return SendIt(storedModify_, rebuilt, solids, 1);
}

int QORMechPartModelEvent::SendModifiedAttribute(PointerSet& rebuilt, PointerSet& solids) {
  if (!Synchronized()) return -1;
  return SendIt(storedAttribute_, rebuilt, solids, 0);
}

// Prepares the batch for SendIt: `rebuilt` collects the objects with a rebuild event and `solids`
// the tools with a change of look. With a look event for tool T, a rebuild of T and a rebuild of
// geometry G stored in that order, the look event is dropped, the rebuild of T moves behind that
// of G, and both T and G are in `rebuilt`, with T in `solids`.
void QORMechPartModelEvent::FindRebuiltObjects(PointerSet& rebuilt, PointerSet& solids) {
  StoredList moved;
  // Going from newest to oldest means that `rebuilt` already holds the objects rebuilt later than
  // the event at hand, and that erasing leaves the positions still to visit unchanged.
  for (auto position = storedModify_.size(); position-- > 0;) {
    const Stored entry = storedModify_[position];
    QORBaseUnknown* object = NotifiedObject(entry.event.Get());
    const int optimized = object ? CanBeOptimized(object) : 0;
    if (!optimized) continue;
    const auto tool = As<QORIMechanicalTool>(object);
    // Tools with a boolean operation keep all their events, in place, and are not entered in
    // either set by this loop.
    if (tool && tool->GetBooleanOperation()) continue;
    QORBaseUnknown* key = object->Identity();
    const int type = EventType(entry.event.Get());
    if (type % 2 == 0) {
      if (optimized == 1 && type == 2) solids.insert(key);
      if (rebuilt.count(key)) storedModify_.erase(storedModify_.begin() + static_cast<std::ptrdiff_t>(position));
      continue;
    }
    const bool fresh = rebuilt.insert(key).second;
    // An older rebuild of type 9 is covered by the later one and goes; an older one of type 1 is
    // kept.
    if (!fresh && type != 1) {
      storedModify_.erase(storedModify_.begin() + static_cast<std::ptrdiff_t>(position));
    } else if (optimized == 1) {
      storedModify_.erase(storedModify_.begin() + static_cast<std::ptrdiff_t>(position));
      // Inserting at the front while walking backwards preserves the stored order among the moved
      // tool events.
      moved.insert(moved.begin(), entry);
    }
  }
  storedModify_.insert(storedModify_.end(), moved.begin(), moved.end());
  // Attribute events are sent in this batch just when the properties are synchronized, so
  // otherwise they must not influence how the tools are rebuilt.
  if (!Synchronized()) return;
  for (const auto& entry : storedAttribute_) {
    QORBaseUnknown* object = NotifiedObject(entry.event.Get());
    if (object && EventType(entry.event.Get()) == 2 && CanBeOptimized(object) == 1) solids.insert(object->Identity());
  }
}

void QORMechPartModelEvent::SendStored(PointerSet& rebuilt, PointerSet& solids) {
  SendIt(storedModify_, rebuilt, solids, 1);
  if (Synchronized()) SendIt(storedAttribute_, rebuilt, solids, 0);
}

// The inner handler closes the kernel transaction before the outer one flushes the error, so the
// error is dealt with outside the transaction. The error stops here, and the events not yet sent
// are left in their store. A null transaction is accepted and the events are sent without one.
void QORMechPartModelEvent::SendStoredInKernelTransaction(PointerSet& rebuilt, PointerSet& solids) {
  auto transaction = QORRZLTransaction::Create(1, 0);
  try {
    try {
      SendStored(rebuilt, solids);
    } catch (const QORThrown&) {
      if (transaction) transaction->End();
      transaction.reset();
      throw;
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return;
  }
  if (transaction) transaction->End();
}

void QORMechPartModelEvent::RunEndTransaction() {
  // While this is set, OnEndTransaction returns at once, so a transaction that ends during the
  // sending does not start a second pass.
  unstacking_ = true;
  // Whatever ends the sending, the part leaves it with no modification offered and free to send again.
  struct Restore {
    QORMechPartModelEvent& events;
    ~Restore() {
      events.modifications_.clear();
      events.unstacking_ = false;
    }
  } restore{*this};
  // A show transaction still open in either opening mode (1 or 3) is closed before the stored
  // events go out.
  if (showMode_ == 1 || showMode_ == 3) ModifyShowAttribute(2, QORISpecObject_var());
  // Taken before FindRebuiltObjects prunes the store, so the listeners are offered the dropped
  // events as well.
  for (const auto& entry : storedModify_)
    if (entry.event) modifications_.push_back(entry.event);
  PointerSet rebuilt, solids;
  FindRebuiltObjects(rebuilt, solids);
  if (QORMfBRepFLAGS::ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE() != 1)
    SendStored(rebuilt, solids);
  else
    SendStoredInKernelTransaction(rebuilt, solids);
  // An event whose sending warned the listeners has already offered and cleared this list, so this
  // warning serves a batch in which that did not happen.
  if (!modifications_.empty()) WarnListeners();
}

void QORMechPartModelEvent::OnEndTransaction(QORZvrEndTransactionReceiver* receiver, int, void* data) {
  if (receiver && receiver->deleted) return;
  auto* events = static_cast<QORMechPartModelEvent*>(data);
  if (!events || events->unstacking_) return;
  events->RunEndTransaction();
}

HRESULT QORMechPartModelEvent::CommitNow() {
  Trace(" -----> Commit now ! ");
  const QORMuiCommitMode kept = commitMode_;
  if (kept == GarbageCommit) UpdateOutdatedVisuTrees(Identity());
  // Set directly so that SendIt does not hold the events back in DeferredCommit. As GarbageCommit
  // is already left here, the SetCommitMode call below does not update the trees a second time.
  commitMode_ = SynchronousCommit;
  // The null receiver passes the test for deleted receivers. If a sending is already under way,
  // this call sends nothing.
  OnEndTransaction(nullptr, 1, this);
  SetCommitMode(kept);
  return S_OK;
}
