#pragma once
// Monitoring points: named stretches of work timed between a start and a stop, summed for the process so
// that a session can tell how long each kind of work took and how often it ran.

#include <cstdint>

/// What was measured under one name.
struct QORMonitorPointTotal {
  /// Stretches closed by a stop.
  std::int64_t count = 0;
  /// Their summed wall-clock time, in seconds.
  double seconds = 0;
};

/// Opens a stretch under the name. Stretches of one name nest: each start waits for its own stop.
void QORMakeStartPoint(const char* name);
/// Closes the latest open stretch of the name and adds it to the name's total; a stop without a start
/// adds nothing.
void QORMakeStopPoint(const char* name);
/// The total of the name; zero for a name never stopped.
QORMonitorPointTotal QORGetMonitorPoint(const char* name);
