#pragma once
// The model check engine: runs the checks configured for an event on the object that signalled it, in
// test and development environments.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrCheckEngine {
 public:
  /// The events that trigger checks; a row's mask may combine them.
  enum TriggerEvent : std::int32_t {
    NoEvent = 0,
    Update = 1,
    OpenPart = 2,
    ClosePart = 4,
    CreateMechanicalFeature = 8,
    ChangeAggregation = 16,
    ChangeLoadMode = 32,
    AllEvents = -1
  };

  /// Runs the rows of the event on the object.
  static void RegisterEvent(TriggerEvent event, const QORBaseUnknown_var& object);

  /// The OR of the event masks of all rows: callers signal only the events that some row waits for.
  static unsigned int _RegiteredEvents;
};
