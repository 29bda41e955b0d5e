#pragma once
// Whether the process runs under the host's test harness, and whether that run measures performance only.
// Code that keeps caches may verify them under the harness; a performance run skips such checks. The
// harness says so when it starts; an application run is neither.

class QORRZLIsUnderOXQ {
 public:
  /// Non-zero when the process runs under the test harness.
  static int IsUnderOXQ();
  /// Non-zero when the harness run measures performance only.
  static int IsPerfOnly();
  /// Called by the harness when it starts a run (and with 0, 0 when it ends one).
  static void SetUnderOXQ(int underOXQ, int perfOnly);
};
