// Whether the process runs under the test harness, and whether that run measures performance only.

#include "Host/Kernel/QORRZLIsUnderOXQ.h"

namespace {
struct HarnessRun {
  int underOXQ = 0;
  int perfOnly = 0;
};
HarnessRun& Run() {
  static HarnessRun run;
  return run;
}
}  // namespace

int QORRZLIsUnderOXQ::IsUnderOXQ() { return Run().underOXQ; }

int QORRZLIsUnderOXQ::IsPerfOnly() { return Run().perfOnly; }

void QORRZLIsUnderOXQ::SetUnderOXQ(int underOXQ, int perfOnly) {
  Run().underOXQ = underOXQ ? 1 : 0;
  Run().perfOnly = perfOnly ? 1 : 0;
}
