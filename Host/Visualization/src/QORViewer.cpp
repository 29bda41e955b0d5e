// Viewers that record what they would show.

#include "Host/Visualization/QORViewer.h"

#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"

// Subscribes to the dispatchers of model objects and records what they send instead of drawing it.
// Receive keeps a clone of each notification and also folds it into one representation per object.
// Count answers from the list of notifications, Find and IsShown from the folded state. Clear
// empties both but ends no subscription.
QOR_REGISTER(QORViewer);

HRESULT QORViewer::Watch(QORBaseUnknown* object) {
  const auto events = As<QORIModelEvents>(object);
  if (!events) return E_NOINTERFACE;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  if (!dispatcher) return E_FAIL;
  // A second callback would record every notification twice, so a repeated call changes nothing
  // and answers S_FALSE.
  if (dispatcher->IsSubscribed(this)) return S_FALSE;
  dispatcher->AddCallback(
      this, [this](const char*, QORNotificationDispatcher*, QORNotification& notification) { Receive(notification); });
  return S_OK;
}

HRESULT QORViewer::Unwatch(QORBaseUnknown* object) {
  const auto events = As<QORIModelEvents>(object);
  if (!events) return E_NOINTERFACE;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  // The subscription is tied to the dispatcher and this viewer, not to the object: where two
  // objects share a dispatcher, unwatching one ends it for both.
  return dispatcher && dispatcher->RemoveSubscriberCallbacks(this) ? S_OK : S_FALSE;
}

// Finds the object's record by identity and adds one if there is none, so any handled notification
// may be the first to mention an object.
QORViewerRepresentation& QORViewer::RepresentationOf(QORBaseUnknown* object) {
  for (QORViewerRepresentation& representation : representations_)
    if (SameObject(representation.object.GetRaw(), object)) return representation;
  QORViewerRepresentation& added = representations_.emplace_back();
  added.object = QORBaseUnknown_WR(object);
  return added;
}

void QORViewer::Receive(QORNotification& notification) {
  // A clone is kept because the original may be a local of the sender, as in
  // QORVisPropertiesExt::Notify. This comes before the tests below, so notifications without an
  // object are counted too.
  received_.push_back(notification.Clone());
  auto* entity = dynamic_cast<QORModelEntityNotification*>(&notification);
  QORBaseUnknown* object = entity ? entity->GetObject() : nullptr;
  if (!object) return;
  if (auto* create = dynamic_cast<QORCreate*>(&notification)) {
    QORViewerRepresentation& representation = RepresentationOf(object);
    // An object created again after a deletion gets its old record back, with its show state,
    // properties and modification count.
    representation.created = 1;
    representation.deleted = 0;
    representation.father = QORBaseUnknown_WR(create->GetFather());
  } else if (dynamic_cast<QORDelete*>(&notification)) {
    RepresentationOf(object).deleted = 1;
  } else if (auto* show = dynamic_cast<QORModifyShowAttribut*>(&notification)) {
    RepresentationOf(object).show = show->GetShowAttribut();
  } else if (auto* showNotif = dynamic_cast<QORShowNotif*>(&notification)) {
    RepresentationOf(object).show = showNotif->GetShowAttribut();
  } else if (auto* properties = dynamic_cast<QORModifyVisProperties*>(&notification)) {
    // The properties belong to the element at the leaf of the path, the object itself without one.
    QORBaseUnknown_var element = properties->GetPathElement() ? properties->GetPathElement()->GetLeaf() : nullptr;
    QORViewerRepresentation& representation = RepresentationOf(element ? element.Get() : object);
    representation.properties.Merge(properties->GetValues(), properties->GetPropertyType());
    ++representation.modifications;
  } else if (auto* append = dynamic_cast<QORMuiAppend*>(&notification)) {
    // Here the notification's object is the father, and the record that changes is the child's.
    if (QORBaseUnknown* child = append->Who()) RepresentationOf(child).father = QORBaseUnknown_WR(object);
  } else if (dynamic_cast<QORModify*>(&notification)) {
    // Tested last, so only modifications that no branch above took arrive here. Show changes and
    // appends therefore leave the counter alone.
    ++RepresentationOf(object).modifications;
  }
}

// A null object counts notifications for all objects. With an object given, notifications that
// name none are left out.
int QORViewer::Count(const char* className, QORBaseUnknown* object) const {
  int count = 0;
  for (const QORNotification_var& notification : received_) {
    if (!notification->IsAKindOf(className)) continue;
    if (object) {
      auto* entity = dynamic_cast<QORModelEntityNotification*>(notification.Get());
      if (!entity || !SameObject(entity->GetObject(), object)) continue;
    }
    ++count;
  }
  return count;
}

const QORViewerRepresentation* QORViewer::Find(QORBaseUnknown* object) const {
  for (const QORViewerRepresentation& representation : representations_)
    if (SameObject(representation.object.GetRaw(), object)) return &representation;
  return nullptr;
}

// An object the viewer has never recorded is not shown, and a deletion outweighs the show
// attribute.
int QORViewer::IsShown(QORBaseUnknown* object) const {
  const QORViewerRepresentation* representation = Find(object);
  return representation && !representation->deleted && representation->show == QORShowAttr;
}

void QORViewer::Clear() {
  received_.clear();
  representations_.clear();
}
