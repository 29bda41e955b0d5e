#pragma once
// Synchronous event callbacks: subscribers ask an object's callback manager for an event by name, and the
// sender's dispatch calls each of them at once, in order of subscription.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORWeakRef.h"

using QORCallback = std::function<void(const char* event, QORBaseUnknown* sender, QORBaseUnknown* information)>;

class QORCallbackManager : public QORBaseUnknown {
  QOR_CLASS(QORCallbackManager);

 public:
  /// Returns a cookie for RemoveCallback. The subscriber is held weakly: once it is gone it is not called.
  std::int64_t AddCallback(const char* event, QORBaseUnknown* subscriber, QORCallback callback);
  int RemoveCallback(std::int64_t cookie);
  /// Removes every callback of a subscriber; returns how many went.
  int RemoveCallbacksOf(QORBaseUnknown* subscriber);
  /// Removes the callbacks of an event: those of a subscriber, or every one when `subscriber` is null;
  /// returns how many went.
  int RemoveCallbacksOn(const char* event, QORBaseUnknown* subscriber = nullptr);
  /// Calls the live subscribers of `event`; returns how many were called.
  int DispatchCallbacks(const char* event, QORBaseUnknown* sender, QORBaseUnknown* information = nullptr);

 private:
  struct Entry {
    std::int64_t cookie;
    std::string event;
    QORBaseUnknown_WR subscriber;
    bool hasSubscriber;
    QORCallback callback;
  };
  std::vector<Entry> entries_;
  std::int64_t lastCookie_ = 0;
};
using QORCallbackManager_var = QORHandle<QORCallbackManager>;

/// The callback manager of an object, made on first use and kept as long as the object lives.
QORCallbackManager* GetDefaultCallbackManager(QORBaseUnknown* object);
