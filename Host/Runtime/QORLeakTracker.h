#pragma once
// Counts of live instances that constructors register by class name.

class QORLeakTracker {
 public:
  static void Add(const char* className);
  static void Remove(const char* className);
  static long LiveCount(const char* className);
};
