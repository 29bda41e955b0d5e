// Notification dispatchers.

#include "Host/Visualization/QORNotificationDispatcher.h"

QOR_REGISTER(QORNotificationDispatcher);

namespace {
bool RefersTo(const QORBaseUnknown_WR& reference, QORBaseUnknown* object) {
  QORBaseUnknown* raw = reference.GetRaw();
  return raw && object && raw->Identity() == object->Identity();
}
}  // namespace

std::int64_t QORNotificationDispatcher::AddCallback(QORBaseUnknown* subscriber, QORNotificationCallback callback) {
  if (!subscriber || !callback) return 0;
  entries_.push_back({++lastCookie_, QORBaseUnknown_WR(subscriber), std::move(callback)});
  return lastCookie_;
}

int QORNotificationDispatcher::RemoveCallback(std::int64_t cookie) {
  return static_cast<int>(std::erase_if(entries_, [cookie](const Entry& entry) { return entry.cookie == cookie; }));
}

int QORNotificationDispatcher::RemoveSubscriberCallbacks(QORBaseUnknown* subscriber) {
  return static_cast<int>(
      std::erase_if(entries_, [subscriber](const Entry& entry) { return RefersTo(entry.subscriber, subscriber); }));
}

int QORNotificationDispatcher::IsSubscribed(QORBaseUnknown* subscriber) const {
  for (const Entry& entry : entries_)
    if (RefersTo(entry.subscriber, subscriber)) return 1;
  return 0;
}

int QORNotificationDispatcher::GetClientCount() const {
  int count = 0;
  for (const Entry& entry : entries_) count += entry.subscriber.IsAlive() ? 1 : 0;
  return count;
}

int QORNotificationDispatcher::Dispatch(QORNotification& notification) {
  // A listener may subscribe or leave while it is called: walk the cookies of the moment, and keep this
  // dispatcher alive should a listener release its owner.
  QORNotificationDispatcher_var self(this);
  std::vector<std::int64_t> cookies;
  for (const Entry& entry : entries_) cookies.push_back(entry.cookie);
  int called = 0;
  for (std::int64_t cookie : cookies) {
    for (const Entry& entry : entries_) {
      if (entry.cookie != cookie) continue;
      QORBaseUnknown_var subscriber = entry.subscriber.Get();
      if (!subscriber) break;
      QORNotificationCallback callback = entry.callback;
      callback(GetConnexion(), this, notification);
      ++called;
      break;
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.subscriber.IsAlive(); });
  return called;
}
