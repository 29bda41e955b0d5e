// Subscriptions: installing the callback on the publisher, and whether the subscription is still alive.

#include "Host/Modeler/Delegation/QORZvrSubscription.h"

#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Visualization/QORNotification.h"

// Ties a callback to a publisher's event for as long as the subscription lives. Construction only
// records the request; ApplyOn registers it with the publisher's callback manager and keeps the
// cookie, which the destructor uses to remove it. Publisher and subscriber are held weakly.
QORZvrSubscription::QORZvrSubscription(QORBaseUnknown* publisher, const char* event,
                                       QORZvrSubscriptionCallback callback, void* clientData)
    : publisher_(publisher ? publisher->Identity() : nullptr),
      event_(event ? event : ""),
      callback_(callback),
      clientData_(clientData) {}

QORZvrSubscription::~QORZvrSubscription() {
  if (cookie_ == 0) return;
  if (QORBaseUnknown* publisher = publisher_.GetRaw())
    if (QORCallbackManager* manager = GetDefaultCallbackManager(publisher)) manager->RemoveCallback(cookie_);
}

// Returns 0 for equal and -1 for different, so the result must not be read as a boolean.
int QORZvrSubscription::IsEqual(const QORZvrSubscription* other) const {
  if (!other) return -1;
  const bool same = publisher_ == other->publisher_ && event_ == other->event_ && callback_ == other->callback_ &&
                    clientData_ == other->clientData_;
  return same ? 0 : -1;
}

int QORZvrSubscription::ApplyOn(QORBaseUnknown* subscriber) {
  QORBaseUnknown* publisher = publisher_.GetRaw();
  // A non-zero cookie refuses a second call, which would otherwise overwrite the cookie needed to
  // remove the first callback.
  if (!publisher || !subscriber || !callback_ || event_.empty() || cookie_ != 0) return -1;
  QORCallbackManager* manager = GetDefaultCallbackManager(publisher);
  if (!manager) return -1;
  cookie_ = manager->AddCallback(
      event_.c_str(), subscriber->Identity(),
      [held = QORBaseUnknown_WR(subscriber->Identity()), callback = callback_, clientData = clientData_](
          const char* event, QORBaseUnknown* sender, QORBaseUnknown* information) {
        const QORBaseUnknown_var subscriberHeld = held.Get();
        if (!subscriberHeld) return;
        callback(subscriberHeld.Get(), event, clientData, dynamic_cast<QORNotification*>(information), sender, 0);
      });
  return 0;
}

int QORZvrSubscription::IsApplied() const { return cookie_ != 0 && publisher_.IsAlive() ? 1 : 0; }
