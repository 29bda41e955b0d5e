#pragma once
// The dispatcher of one object's notifications: listeners subscribe to it and each notification it
// dispatches reaches them at once, in order of subscription.

#include <cstdint>
#include <functional>
#include <vector>

#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORNotification.h"

class QORNotificationDispatcher;
using QORNotificationDispatcher_var = QORHandle<QORNotificationDispatcher>;
using QORNotificationCallback =
    std::function<void(const char* event, QORNotificationDispatcher* publisher, QORNotification& notification)>;

class QORNotificationDispatcher : public QORBaseUnknown {
  QOR_CLASS(QORNotificationDispatcher);

 public:
  /// The event under which the dispatcher's notifications are sent.
  const char* GetConnexion() const { return "QORNotificationDispatcher"; }
  /// Subscribes a listener, held weakly: once it is gone it is not called. Returns a cookie.
  std::int64_t AddCallback(QORBaseUnknown* subscriber, QORNotificationCallback callback);
  int RemoveCallback(std::int64_t cookie);
  /// Removes every subscription of a listener; returns how many went.
  int RemoveSubscriberCallbacks(QORBaseUnknown* subscriber);
  /// 1 when a listener subscribed to `subscriber` is present.
  int IsSubscribed(QORBaseUnknown* subscriber) const;
  /// The number of live subscriptions.
  int GetClientCount() const;
  int HasClients() const { return GetClientCount() > 0; }
  /// Calls every live listener with the notification; returns how many were called.
  int Dispatch(QORNotification& notification);

 private:
  struct Entry {
    std::int64_t cookie;
    QORBaseUnknown_WR subscriber;
    QORNotificationCallback callback;
  };
  std::vector<Entry> entries_;
  std::int64_t lastCookie_ = 0;
};
