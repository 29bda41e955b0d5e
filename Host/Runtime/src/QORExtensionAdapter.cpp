// Event publishing for extensions: subscriptions go to the callback manager of the object the extension belongs to.

#include "Host/Runtime/QORExtensionAdapter.h"

#include "Host/Runtime/QORMetaClass.h"

// Subscriptions made through an extension are kept by the default callback manager of its
// Identity() object, so the object and its extensions share one list, and an event dispatched
// there reaches them all. Without such an object, the methods do nothing and return 0.
QOR_REGISTER(QORExtensionAdapter).Kind(2);

QORCallbackManager* QORExtensionAdapter::GetCallbackManager() {
  return Identity() ? GetDefaultCallbackManager(Identity()) : nullptr;
}

std::int64_t QORExtensionAdapter::AddSubscription(const char* event, QORBaseUnknown* subscriber, QORCallback callback) {
  QORCallbackManager* manager = GetCallbackManager();
  return manager ? manager->AddCallback(event, subscriber, std::move(callback)) : 0;
}

int QORExtensionAdapter::RemoveSubscriptionsOn(const char* event, QORBaseUnknown* subscriber) {
  QORCallbackManager* manager = GetCallbackManager();
  return manager ? manager->RemoveCallbacksOn(event, subscriber) : 0;
}

int QORExtensionAdapter::RemoveInterfaceSubscriptions(QORBaseUnknown* subscriber) {
  QORCallbackManager* manager = GetCallbackManager();
  // A null subscriber removes nothing here, whereas RemoveSubscriptionsOn passes null on, which
  // removes all subscriptions to the event.
  return manager && subscriber ? manager->RemoveCallbacksOf(subscriber) : 0;
}
