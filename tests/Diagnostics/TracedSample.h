#pragma once
// Functions with trace points, for the tests of the profiling tracer, which reads their source file.

class QORBaseUnknown;
class QORError;

struct TracedSample {
  /// The lines of the trace points in TracedSample.cpp, and their number.
  static constexpr int kLeafLine = 12;
  static constexpr int kRecurseLine = 17;
  static constexpr int kSpinLine = 22;
  static constexpr int kDumpLine = 29;
  static constexpr int kPoints = 4;

  static int Leaf(int value);
  /// Enters its point depth + 1 times, nested, each level spinning `milliseconds` of processor time.
  static int Recurse(int depth, int milliseconds = 0);
  static void Spin(int milliseconds);
  static void DumpObject(const char* label, const QORBaseUnknown* object);
};
