// The model events of the part: what climbs to the part for the look of another object, the show
// transactions, and the object a command works on.

#include <algorithm>

#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0ROOT/QORMfPartGraphicTimeStamp.h"
#include "Kivaform/MF0ROOT/QORZvrGraphicPersistentServices.h"
#include "Kivaform/QORZvrPrtCont/QORMechPartModelEvent.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

namespace {

constexpr const char* kModelEventsTrace = "TRACES_ZVR_MODELEVENTS";

/// The show states of a transaction: what the part's up-to-date state was while it was open.
enum ShowState : int { NothingSeen = 0, SeenUpToDate = 1, SeenOutOfDate = 2, SeenBoth = 3 };
/// The show modes that matter to the transaction.
constexpr ZVuiModifyShowMode kOpenAndStamp = 1;
constexpr ZVuiModifyShowMode kClose = 2;
constexpr ZVuiModifyShowMode kOpenAndWake = 3;
constexpr ZVuiModifyShowMode kCloseUnstamped = 4;

/// The graphic properties carried by this argument and type are the part's own show state.
constexpr int kOwnShowArgument = 0;

/// The element just above the leaf of the path; null for a path of one element or none.
QORBaseUnknown_var FatherOfLeaf(QORPathElement* path) {
  if (!path || path->GetSize() < 2) return {};
  return path->GetElement(path->GetSize() - 1);
}

/// The object that shows a change of the look of `object`, when it is another one.
QORBaseUnknown* ImpactOf(const QORBaseUnknown_var& object) {
  // Null means that no redirection is needed: the object is missing, the query failed or gave
  // nothing, or the object shows its own look.
  QORBaseUnknown_var impact;
  if (!object || FAILED(QORZVUIVisuInternalServices::GetImpactForVisProperties(object, impact)) || !impact)
    return nullptr;
  if (impact->IsEqual(object.Get())) return nullptr;
  return impact->GetImpl(0);
}

// The object that shows the change is looked for from the father of the path's leaf, not from the
// leaf. The replacement keeps the original path, so receivers can still find the element that
// changed.
QORNotification_var ForAttribute(const QORModifyAttribut& modification) {
  QORBaseUnknown* impact = ImpactOf(FatherOfLeaf(modification.GetPathElement()));
  if (!impact) return {};
  return QORMake<QORModifyAttribut>(impact, modification.GetAttribut(), modification.GetInterfaceIID(),
                                    modification.GetAttributKind(), modification.GetPathElement());
}

// The caller chooses the class of the replacement, because Dispatch and IsSameEvent treat
// notifications by their class.
template <class Modification>
QORNotification_var ForProperties(const QORModifyVisProperties& modification, QORBaseUnknown* impact) {
  const QORVisPropertiesPrivateValues values(modification.GetValues());
  return QORMake<Modification>(impact, modification.GetPathElement(), modification.GetArgument(),
                               modification.GetPropertyType(), values);
}

/// Modifications that name their object directly rather than through a path.
QORNotification_var ForObject(QORNotification& notification) {
  QORBaseUnknown* object = NotifiedObject(&notification);
  if (notification.IsAKindOf("QORModifyReloadVisProperties")) {
    QORBaseUnknown* impact = ImpactOf(QORBaseUnknown_var(object));
    if (!impact) return {};
    const auto& reload = static_cast<const QORModifyReloadVisProperties&>(notification);
    return QORMake<QORModifyReloadVisProperties>(impact, reload.GetArgument());
  }
  // Tested before QORMuiModifyAttribute so that the replacement remains a temporary colour, which
  // Dispatch keeps out of the attribute store.
  if (notification.IsAKindOf("QORMuiModifyTemporaryColor")) {
    QORBaseUnknown* impact = ImpactOf(QORBaseUnknown_var(object));
    return impact ? QORMake<QORMuiModifyTemporaryColor>(impact) : QORNotification_var();
  }
  if (notification.IsAKindOf("QORMuiModifyAttribute")) {
    QORBaseUnknown* impact = ImpactOf(QORBaseUnknown_var(object));
    if (!impact) return {};
    const auto& attribute = static_cast<const QORMuiModifyAttribute&>(notification);
    return QORMake<QORMuiModifyAttribute>(impact, attribute.GetChildrenType());
  }
  if (notification.IsAKindOf("QORMuiModifySolid")) {
    // A solid is shown through the body that draws it once booleans consumed it.
    const QORBaseUnknown_var shown = QORZVUIVisuInternalServices::GetToolForBoolean(QORBaseUnknown_var(object), 0);
    // A solid that is its own shown body needs no replacement, so its notification goes on
    // unchanged.
    if (!shown || SameObject(shown.Get(), object)) return {};
    return QORMake<QORMuiModifySolid>(shown->GetImpl(0), 1);
  }
  return {};
}

QORNotification_var ForOtherProperties(QORModifyVisProperties& modification) {
  // The part's own show state concerns the part itself and is not redirected to another object.
  if (modification.GetArgument() == kOwnShowArgument && modification.GetPropertyType() == QORVPShow) return {};
  QORBaseUnknown* impact = ImpactOf(FatherOfLeaf(modification.GetPathElement()));
  if (!impact) return {};
  if (modification.IsAKindOf("QORModifySubElementsVisProperties")) {
    // This kind is redirected in place: the notification gets the new object, and the empty return
    // makes Receive dispatch that same notification.
    modification.SetObject(impact);
    return {};
  }
  return ForProperties<QORModifyVisProperties>(modification, impact);
}

}  // namespace

// Receive

QORNotification_var QORMechPartModelEvent::Redirected(QORNotification& notification) {
  if (const auto* attribute = dynamic_cast<const QORModifyAttribut*>(&notification)) return ForAttribute(*attribute);
  // Must come before the general QORModifyVisProperties case below, which would also accept this
  // class and rebuild it as the base one.
  if (notification.IsAKindOf("QORMuiModifyVisProperties")) {
    const auto& properties = static_cast<const QORModifyVisProperties&>(notification);
    QORBaseUnknown* impact = ImpactOf(FatherOfLeaf(properties.GetPathElement()));
    return impact ? ForProperties<QORMuiModifyVisProperties>(properties, impact) : QORNotification_var();
  }
  if (auto* properties = dynamic_cast<QORModifyVisProperties*>(&notification)) return ForOtherProperties(*properties);
  return ForObject(notification);
}

// Entry point for what climbs to the part. The replacement is dispatched instead of the original,
// not in addition to it, and Dispatch then decides whether to store or send it.
void QORMechPartModelEvent::Receive(QORNotification& notification) {
  ZvrTraceObject::Trace(kModelEventsTrace, "-> QORMechPartModelEvent::Receive for %p", static_cast<void*>(Identity()));
  ZvrTraceObject::Trace(kModelEventsTrace, " o Receiving QORNotification %s",
                        notification.GetMetaObject() ? notification.GetMetaObject()->GetName() : "");
  if (const auto replacement = Redirected(notification))
    Dispatch(*replacement);
  else
    Dispatch(notification);
  ZvrTraceObject::Trace(kModelEventsTrace, "<- QORMechPartModelEvent::Receive");
}

// Show transactions

void QORMechPartModelEvent::CollectShowRootSet(const QORISpecObject_var& object) {
  // Does nothing for a null object, as when RunEndTransaction closes the transaction, or for an
  // object without a root set. A root set is listed once, however many of its objects are shown.
  if (!object) return;
  QORBaseUnknown_var root;
  if (FAILED(QORZvrSetServices::GetRootSet(As<QORBaseUnknown>(object), root)) || !root) return;
  const bool known = std::any_of(showRootSets_.begin(), showRootSets_.end(),
                                 [&](const QORBaseUnknown_var& set) { return SameObject(set.Get(), root.Get()); });
  if (!known) showRootSets_.push_back(root);
}

void QORMechPartModelEvent::RecordUpToDateState(QORISpecObject* part) {
  const bool upToDate = part->IsUpToDate(QORBaseUnknown_var()) != 0;
  // The first call fixes the state and later ones can turn it into SeenBoth, where it stays until
  // the transaction closes. Up to date, then out of date, goes from 1 to 3; up to date twice stays
  // at 1.
  if (showState_ == NothingSeen) showState_ = upToDate ? SeenUpToDate : SeenOutOfDate;
  if ((showState_ == SeenUpToDate && !upToDate) || (showState_ == SeenOutOfDate && upToDate)) showState_ = SeenBoth;
}

void QORMechPartModelEvent::CloseShowTransaction(QORISpecObject* part, ZVuiModifyShowMode mode) {
  QORZVUIVisuInternalServices::WakeUpOnModifyShowAttribute(part, kClose);
  // Wakes the visualization for both opening modes; the stamping below is for kOpenAndStamp alone.
  if (showMode_ != kOpenAndStamp) return;
  // The change is stamped as clean only when the part kept one up-to-date state all along.
  unsigned char flag = mode == kCloseUnstamped ? 0 : 1;
  const bool upToDate = part->IsUpToDate(QORBaseUnknown_var()) != 0;
  const int seen = showState_;
  // The state at closing must match the recorded one. Recorded out of date (2) and still out of
  // date keeps the flag at 1; recorded up to date (1) but now out of date sets it to 0. When
  // nothing was recorded, the closing mode alone decides.
  if (seen != NothingSeen && (seen == SeenBoth || (upToDate ? seen != SeenUpToDate : seen != SeenOutOfDate))) flag = 0;
  QORMfPartGraphicModification(QORISpecObject_var(part), flag);
  showState_ = NothingSeen;
  // The root sets gathered since they were last cleared get their own time stamp, then the list is
  // emptied for the next transaction.
  for (const auto& set : showRootSets_)
    if (const auto spec = As<QORISpecObject>(set)) QORZvrGraphicPersistentServices::SetGraphicTimeStamp(spec);
  showRootSets_.clear();
}

void QORMechPartModelEvent::ModifyShowAttribute(ZVuiModifyShowMode mode, const QORISpecObject_var& object) {
  // Done before any closing, so the root set of the object passed with a closing call is stamped
  // too.
  CollectShowRootSet(object);
  const auto part = As<QORISpecObject>(Identity());
  if (part && mode == kOpenAndStamp) RecordUpToDateState(part.Get());
  const bool closing = mode == kClose || mode == kCloseUnstamped;
  if (part && closing && (showMode_ == kOpenAndStamp || showMode_ == kOpenAndWake))
    CloseShowTransaction(part.Get(), mode);
  // Written last because CloseShowTransaction reads the mode in which the transaction was opened.
  // Both closing modes are stored as kClose, so a second close finds nothing open.
  showMode_ = mode == kCloseUnstamped ? kClose : mode;
}

// Working object

void QORMechPartModelEvent::WorkOnObject(QORBaseUnknown* object, QORMuiManageChildMode mode) {
  // The inputs of the previous work are forgotten whatever the mode, so they cannot mix with those
  // of the new object.
  absorbedInputs_ = QORListValQORBaseUnknown_var();
  if (mode == QORMuiStartWorking || mode == QORMuiStartWorkingWithInputs) {
    // The part refers to the working object weakly and does not keep it alive. While it is set,
    // EventType rates some linear body changes as 4 instead of 9.
    workingObject_ = QORBaseUnknown_WR(object);
    if (mode == QORMuiStartWorkingWithInputs && object)
      QORZvrToolForVisu::FindInputsToRemoveFromVisualization(QORBaseUnknown_var(object), absorbedInputs_, 0);
  } else if (mode == QORMuiEndWorking || mode == QORMuiEndWorkingWithInputs) {
    workingObject_ = QORBaseUnknown_WR();
  }
}

HRESULT QORMechPartModelEvent::GetWorkingObject(QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& inputs) {
  object = QORBaseUnknown_var(workingObject_.GetRaw());
  inputs = absorbedInputs_;
  return S_OK;
}

HRESULT QORMechPartModelEvent::SetAbsorbedInputs(const QORListValQORBaseUnknown_var& inputs, int mode) {
  // Mode 0 replaces the list and any other mode adds to it. Duplicates are not filtered out:
  // passing the same input twice with a nonzero mode lists it twice.
  if (mode == 0) absorbedInputs_ = QORListValQORBaseUnknown_var();
  for (const auto& input : inputs) absorbedInputs_.Append(input);
  return S_OK;
}
