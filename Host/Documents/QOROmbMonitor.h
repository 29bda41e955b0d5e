#pragma once
// The object-modeler base's activity counters: numbered counts that libraries add to as they work, kept for
// the process, so that a session can tell how much of each kind of work was done.

#include <cstdint>

class QOROmbMonitor {
 public:
  /// Adds `amount` to the counter.
  static void Add(int counter, std::int64_t amount);
  /// The counter's total; 0 for one never added to.
  static std::int64_t Get(int counter);
};
