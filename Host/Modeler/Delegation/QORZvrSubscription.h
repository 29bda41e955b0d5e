#pragma once
// One subscription of an object to an event of another: applied, it installs a callback in the publisher's
// callback manager for the subscriber; destroyed, it takes the callback away again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORWeakRef.h"

class QORNotification;

/// A subscriber's method as a callback: the subscriber, the event name, the client data, the notification
/// (null for an event that sends none), the sender and a flag (0).
using QORZvrSubscriptionCallback = void (*)(QORBaseUnknown* subscriber, const char* event, void* clientData,
                                            QORNotification* notification, void* sender, int flag);

class QORZvrSubscription {
 public:
  QORZvrSubscription(QORBaseUnknown* publisher, const char* event, QORZvrSubscriptionCallback callback,
                     void* clientData = nullptr);
  QORZvrSubscription(const QORZvrSubscription&) = delete;
  QORZvrSubscription& operator=(const QORZvrSubscription&) = delete;
  ~QORZvrSubscription();

  /// 0 when both name the same publisher, event, callback and client data; -1 otherwise.
  int IsEqual(const QORZvrSubscription* other) const;
  /// Installs the callback on the publisher for the subscriber (held weakly); 0 on success, -1 without
  /// publisher, subscriber or callback, or once applied already.
  int ApplyOn(QORBaseUnknown* subscriber);
  /// 1 once applied and while the publisher lives.
  int IsApplied() const;

 private:
  QORBaseUnknown_WR publisher_;
  std::string event_;
  QORZvrSubscriptionCallback callback_;
  void* clientData_;
  std::int64_t cookie_ = 0;
};
/// The subscriptions an object holds; each ends, and takes its callback off its publisher, with the list.
using QORListPtrQORZvrSubscription = std::vector<std::unique_ptr<QORZvrSubscription>>;
