// Synchronous event callbacks.

#include "Host/Runtime/QORCallbackManager.h"

#include "Host/Runtime/QORMetaClass.h"

// Subscriptions sit in one list in the order they were made, each under a cookie by which removal
// and dispatch find it again. Subscribers are held by weak references, so a subscription does not
// keep its subscriber alive; dispatch passes over entries whose subscriber is gone and then drops
// them. An object's default manager is attached to the object itself and made on the first
// request.
QOR_REGISTER(QORCallbackManager);

std::int64_t QORCallbackManager::AddCallback(const char* event, QORBaseUnknown* subscriber, QORCallback callback) {
  // A dead weak reference reads as null, just like one that never had an object. The separate flag
  // keeps an entry made without a subscriber from being taken for a dead one and swept.
  entries_.push_back(
      {++lastCookie_, event ? event : "", QORBaseUnknown_WR(subscriber), subscriber != nullptr, std::move(callback)});
  return lastCookie_;
}

int QORCallbackManager::RemoveCallback(std::int64_t cookie) {
  return static_cast<int>(std::erase_if(entries_, [cookie](const Entry& entry) { return entry.cookie == cookie; }));
}

int QORCallbackManager::RemoveCallbacksOf(QORBaseUnknown* subscriber) {
  QORBaseUnknown* identity = subscriber ? subscriber->Identity() : nullptr;
  return static_cast<int>(std::erase_if(entries_, [identity](const Entry& entry) {
    return entry.hasSubscriber && entry.subscriber.GetRaw() && entry.subscriber.GetRaw()->Identity() == identity;
  }));
}

int QORCallbackManager::RemoveCallbacksOn(const char* event, QORBaseUnknown* subscriber) {
  const std::string name = event ? event : "";
  QORBaseUnknown* identity = subscriber ? subscriber->Identity() : nullptr;
  return static_cast<int>(std::erase_if(entries_, [&](const Entry& entry) {
    if (entry.event != name) return false;
    // Without a subscriber, all entries on the event go, including those made with none.
    if (!identity) return true;
    return entry.hasSubscriber && entry.subscriber.GetRaw() && entry.subscriber.GetRaw()->Identity() == identity;
  }));
}

int QORCallbackManager::DispatchCallbacks(const char* event, QORBaseUnknown* sender, QORBaseUnknown* information) {
  // A callback may subscribe or unsubscribe: walk a copy of the cookies.
  std::vector<std::int64_t> cookies;
  for (const Entry& entry : entries_)
    if (entry.event == (event ? event : "")) cookies.push_back(entry.cookie);
  int called = 0;
  for (std::int64_t cookie : cookies) {
    for (const Entry& entry : entries_) {
      if (entry.cookie != cookie) continue;
      if (entry.hasSubscriber && !entry.subscriber.IsAlive()) break;
      // The callback runs from a copy, because it may remove its own entry or add others while it
      // runs.
      QORCallback callback = entry.callback;
      callback(event, sender, information);
      ++called;
      // The call may have changed entries_, so the loop must end here without advancing its
      // iterator.
      break;
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.hasSubscriber && !entry.subscriber.IsAlive(); });
  return called;
}

QORCallbackManager* GetDefaultCallbackManager(QORBaseUnknown* object) {
  if (!object) return nullptr;
  // Only the address of this static matters: it is the attachment's key.
  static const int key = 0;
  if (auto* manager = dynamic_cast<QORCallbackManager*>(object->GetAttachment(&key))) return manager;
  QORCallbackManager_var manager = QORMake<QORCallbackManager>();
  object->SetAttachment(&key, manager.Get());
  return manager.Get();
}
