#pragma once
// The constraint events of a container: listeners subscribe to the creation, deletion or modification of
// constraints, and the constraint code publishes them through the callback manager given here.

#include <cstdint>

#include "Host/Runtime/QORCallbackManager.h"

class QORIMechanicalEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalEvents);

 public:
  virtual const char* GetCreateEvent() = 0;
  virtual const char* GetDeleteEvent() = 0;
  virtual const char* GetModifyEvent() = 0;
  /// Subscribes to one of the three events; the cookie of the subscription, 0 when none was made.
  virtual std::int64_t AddSubscription(const char* event, QORBaseUnknown* subscriber, QORCallback callback) = 0;
  /// Removes the subscriptions on an event: the subscriber's, or all of them without subscriber.
  virtual int RemoveSubscriptionsOn(const char* event, QORBaseUnknown* subscriber) = 0;
  /// Removes every subscription of a subscriber.
  virtual int RemoveInterfaceSubscriptions(QORBaseUnknown* subscriber) = 0;
  /// The manager through which the events are published; null when the container has none.
  virtual QORCallbackManager* GetCallbackManager() = 0;
};
using QORIMechanicalEvents_var = QORHandle<QORIMechanicalEvents>;
