#pragma once
// Base of the extensions that make their object a publisher of events: subscribers are kept by the callback
// manager that the extension gives, and whoever publishes dispatches through that same manager.

#include <cstdint>

#include "Host/Runtime/QORCallbackManager.h"

class QORExtensionAdapter : public virtual QORBaseUnknown {
  QOR_CLASS(QORExtensionAdapter);

 public:
  /// The manager of the subscriptions: the extended object's own, unless a derived extension keeps one.
  virtual QORCallbackManager* GetCallbackManager();

  /// Subscribes to an event of the object; the subscriber is held weakly. The cookie of the subscription,
  /// 0 when there is no manager.
  std::int64_t AddSubscription(const char* event, QORBaseUnknown* subscriber, QORCallback callback);
  /// Removes the subscriptions on an event: the subscriber's, or all of them without subscriber.
  int RemoveSubscriptionsOn(const char* event, QORBaseUnknown* subscriber);
  /// Removes every subscription of a subscriber.
  int RemoveInterfaceSubscriptions(QORBaseUnknown* subscriber);
};
