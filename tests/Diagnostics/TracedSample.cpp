// Functions with trace points, which the tests read through the tracer by their full path: keep their lines.

#include "Diagnostics/TracedSample.h"

#include <ctime>

#include "Kivaform/Diagnostics/QORMfTracer.h"
#line 9 QOR_TRACED_SAMPLE_SOURCE
MFTRA_ID("TracedSample");  // the sample's points *

int TracedSample::Leaf(int value) {
  MFTRA();
  return value + 1;
}

int TracedSample::Recurse(int depth, int milliseconds) {
  MFTRA();
  return depth <= 0 ? 0 : 1 + (Spin(milliseconds), Recurse(depth - 1, milliseconds));
}

void TracedSample::Spin(int milliseconds) {
  MFTRA();
  const std::clock_t end = std::clock() + static_cast<std::clock_t>(milliseconds) * CLOCKS_PER_SEC / 1000;
  while (std::clock() < end) {
  }
}

void TracedSample::DumpObject(const char* label, const QORBaseUnknown* object) {
  MFTRACE();
  mfTracer.Dump(label, object);
}
