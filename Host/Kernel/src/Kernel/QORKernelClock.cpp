// The kernel clock: counts the guarded kernel calls of a thread and the CPU time spent inside them, by the
// work each moment went to.

#include "Host/Kernel/QORKernelClock.h"

#include <ctime>

#include "Host/Runtime/QOREnvironment.h"

namespace {

struct Account {
  int depth = 0;
  bool freeing = false;
  double start = 0;
  double seconds = 0;
  long calls = 0;
  // Inside the outermost span: the work that runs, since when, and what each work was charged.
  QORKernelClock::Work running = QORKernelClock::Work::Rest;
  double since = 0;
  double charged[QORKernelClock::kWorks] = {};
};

thread_local Account account;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void Charge(double now) {
  account.charged[static_cast<int>(account.running)] += now - account.since;
  account.since = now;
}

}  // namespace

bool QORKernelClock::Switch() { return QORGetEnv("QOR_KERNEL_CLOCK") != nullptr; }

double QORKernelClock::Seconds() { return account.seconds; }

double QORKernelClock::Seconds(Work work) {
  const int index = static_cast<int>(work);
  return index >= 0 && index < kWorks ? account.charged[index] : 0;
}

long QORKernelClock::Calls() { return account.calls; }

void QORKernelClock::Reset() {
  account.seconds = 0;
  account.calls = 0;
  for (double& charged : account.charged) charged = 0;
  if (account.depth > 0) account.start = account.since = ThreadCpuSeconds();
}

void QORKernelClock::Enter() {
  if (account.depth++ > 0) return;
  account.start = account.since = ThreadCpuSeconds();
  account.running = Work::Rest;
}

void QORKernelClock::Leave() {
  if (--account.depth > 0) return;
  const double now = ThreadCpuSeconds();
  Charge(now);
  account.seconds += now - account.start;
  ++account.calls;
}

QORKernelClock::Work QORKernelClock::ChargeTo(Work work) {
  const Work ran = account.running;
  // A part of the work that runs already, or its end back into it, changes no account: the time since the
  // last change goes to that work at the next one, and the clock is not read for it.
  if (ran == work) return ran;
  if (account.depth > 0) Charge(ThreadCpuSeconds());
  account.running = work;
  return ran;
}

bool QORKernelClock::StartFreeing(Work& outer) {
  if (account.freeing) return false;
  account.freeing = true;
  if (account.depth++ > 0) {
    outer = ChargeTo(Work::Own);
    return true;
  }
  account.start = account.since = ThreadCpuSeconds();
  account.running = Work::Own;
  return true;
}

void QORKernelClock::EndFreeing(Work outer) {
  account.freeing = false;
  const double now = ThreadCpuSeconds();
  Charge(now);
  account.running = outer;
  // Freeing outside any call adds to the time inside the kernel, but is no call of the host's.
  if (--account.depth == 0) account.seconds += now - account.start;
}
