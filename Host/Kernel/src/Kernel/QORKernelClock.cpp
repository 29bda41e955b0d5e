// The kernel clock: counts the guarded kernel calls of a thread and the CPU time spent inside them.

#include "Host/Kernel/QORKernelClock.h"

#include <ctime>

#include "Host/Runtime/QOREnvironment.h"

namespace {

struct Account {
  int depth = 0;
  double start = 0;
  double seconds = 0;
  long calls = 0;
};

thread_local Account account;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace

bool QORKernelClock::Switch() { return QORGetEnv("QOR_KERNEL_CLOCK") != nullptr; }

double QORKernelClock::Seconds() { return account.seconds; }

long QORKernelClock::Calls() { return account.calls; }

double QORKernelClock::Now() { return On() ? ThreadCpuSeconds() : 0; }

void QORKernelClock::Reset() {
  account.seconds = 0;
  account.calls = 0;
  if (account.depth > 0) account.start = ThreadCpuSeconds();
}

void QORKernelClock::Enter() {
  if (account.depth++ == 0) account.start = ThreadCpuSeconds();
}

void QORKernelClock::Leave() {
  if (--account.depth > 0) return;
  account.seconds += ThreadCpuSeconds() - account.start;
  ++account.calls;
}
