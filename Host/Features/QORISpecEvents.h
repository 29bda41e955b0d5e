#pragma once
// The events a feature sends through its callback manager (GetDefaultCallbackManager), by name.

#include "Host/Runtime/QORBaseUnknown.h"

class QORISpecEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecEvents);

 public:
  /// Sent when the feature is removed from its document, before its links go.
  virtual const char* GetDeleteEventName() = 0;
  /// Sent after each update that built the feature.
  virtual const char* GetUpdateEventName() = 0;
  /// Sent when the feature becomes out of date.
  virtual const char* GetModifyEventName() = 0;
  /// Sent when the update stamp changes.
  virtual const char* GetUpdateStampEventName() = 0;
  /// Sent when the feature changes father.
  virtual const char* GetChangeFatherEventName() = 0;
  /// Sent when the feature's activity changes.
  virtual const char* GetActivityEventName() = 0;
};
using QORISpecEvents_var = QORHandle<QORISpecEvents>;

/// The event names, for subscribers that have no feature at hand.
struct QORSpecEventNames {
  static constexpr const char* Delete = "QORSpecDeleteEvent";
  static constexpr const char* Update = "QORSpecUpdateEvent";
  static constexpr const char* Modify = "QORSpecModifyEvent";
  static constexpr const char* UpdateStamp = "QORSpecUpdateStampEvent";
  static constexpr const char* ChangeFather = "QORSpecChangeFatherEvent";
  static constexpr const char* Activity = "QORSpecActivityEvent";
};
