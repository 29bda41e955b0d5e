// The kernel clock: counts the guarded kernel calls of a thread and the CPU time spent inside them, by the
// work each moment went to.

#include "Host/Kernel/QORKernelClock.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

#if defined(__linux__)
#include <linux/perf_event.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#endif

#include "Host/Runtime/QOREnvironment.h"

namespace {

struct Account {
  int depth = 0;
  bool freeing = false;
  double start = 0;
  double seconds = 0;
  long calls = 0;
  long readings = 0;
  // Inside the outermost span: the work that runs, since when, and what each work was charged.
  QORKernelClock::Work running = QORKernelClock::Work::Rest;
  double since = 0;
  double charged[QORKernelClock::kWorks] = {};
};

thread_local Account account;

std::int64_t Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

#if defined(__linux__)

// Reading the thread's CPU time from the system (CLOCK_THREAD_CPUTIME_ID) enters the kernel each time. While
// the thread stays on its CPU, though, its CPU time grows with the monotonic clock, which is read without
// entering the kernel: so a reading is the last one taken from the system plus the monotonic time since, for
// as long as the thread has not left its CPU in between. What tells is a software event opened on the thread
// alone: the kernel rewrites the event's page, and moves the page's sequence lock, each time it switches the
// thread out and each time it switches it back in, so an unchanged lock means that the thread ran all along.
// The reading rests on that, and on nothing the page says of time, which it may not offer (on some virtual
// machines it offers none). Opening checks it by sleeping; where the event cannot be opened, the system forbids
// it or the lock moves across none of a few sleeps, the thread reads the system's clock at every reading.
//
// What the system counts as the thread's that this reading does not tell apart: time the hypervisor takes from
// a virtual CPU while the thread stays on it, and the rates of the two clocks, which differ by about 1e-4. To
// keep a reading that close to the system's, it goes back to the system after `kLongestStretch` on one CPU.
// Measured on a shared virtual machine: a span slept or blocked in for 50 ms is charged what the sleep costs
// the thread (tens of microseconds); one of 30 ms of CPU time within ten microseconds of the system's clock,
// alone, taking turns on its CPU with another thread or moved from CPU to CPU; and a reading costs about
// 26 ns of the thread's CPU time, against about 390 ns for a reading of the system's clock.

/// How long a reading follows the monotonic clock from the last reading taken from the system, in nanoseconds.
constexpr std::int64_t kLongestStretch = 10000000;
/// How many times reading the system's clock may be switched out in the middle before a reading takes it as
/// it stands.
constexpr int kTries = 4;
/// The sleeps, in nanoseconds, across which opening looks for the lock to move.
constexpr long kOpeningSleeps[] = {1000, 100000, 10000000};

enum class Source : unsigned char { Untried, Event, System };

/// The thread's way of reading its CPU time, and the last reading it took from the system: its lock, its
/// CPU time and the monotonic time then. A plain aggregate, so that it stays readable while the thread ends.
struct Reader {
  Source source = Source::Untried;
  int descriptor = -1;
  const perf_event_mmap_page* page = nullptr;
  std::size_t pageSize = 0;
  std::uint32_t lock = 1;
  std::int64_t cpu = 0;
  std::int64_t monotonic = 0;
  // Readings never go back, even where one taken from the system is below one that followed the monotonic
  // clock.
  std::int64_t last = 0;
};

thread_local Reader reader;

std::uint32_t Lock(const Reader& from) { return __atomic_load_n(&from.page->lock, __ATOMIC_ACQUIRE); }

void Close(Reader& closing, Source then) {
  if (closing.page) munmap(const_cast<perf_event_mmap_page*>(closing.page), closing.pageSize);
  if (closing.descriptor >= 0) close(closing.descriptor);
  closing = Reader{};
  closing.source = then;
}

/// Frees the thread's event when the thread ends; what the thread reads after that comes from the system.
struct Closer {
  Closer() = default;
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  ~Closer() {
    if (reader.source == Source::Event) Close(reader, Source::System);
  }
};

/// A child of fork has the thread's descriptor but not its page, and its thread is another: it opens its own.
void ForgetInChild() {
  if (reader.source != Source::Event) return;
  close(reader.descriptor);
  reader = Reader{};
}

std::int64_t Later(std::int64_t nanoseconds) {
  if (nanoseconds > reader.last) reader.last = nanoseconds;
  return reader.last;
}

/// Reads the system's clock and notes it with the lock and the monotonic time, unless the thread was switched
/// out in between.
std::int64_t TakeFromSystem() {
  std::int64_t cpu = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::uint32_t before = Lock(reader);
    cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    const std::int64_t monotonic = Nanoseconds(CLOCK_MONOTONIC_RAW);
    if ((before & 1) == 0 && Lock(reader) == before) {
      reader.lock = before;
      reader.cpu = cpu;
      reader.monotonic = monotonic;
      return cpu;
    }
  }
  reader.lock = 1;
  return cpu;
}

bool Open() {
  perf_event_attr attributes{};
  attributes.size = sizeof attributes;
  attributes.type = PERF_TYPE_SOFTWARE;
  attributes.config = PERF_COUNT_SW_TASK_CLOCK;
  // Nothing is counted of the kernel or the hypervisor, which a process without rights may not ask for.
  attributes.exclude_kernel = 1;
  attributes.exclude_hv = 1;
  const long descriptor = syscall(SYS_perf_event_open, &attributes, 0, -1, -1, PERF_FLAG_FD_CLOEXEC);
  if (descriptor < 0) return false;
  const long pageSize = sysconf(_SC_PAGESIZE);
  void* const page = pageSize > 0 ? mmap(nullptr, static_cast<std::size_t>(pageSize), PROT_READ, MAP_SHARED,
                                         static_cast<int>(descriptor), 0)
                                  : MAP_FAILED;
  if (page == MAP_FAILED) {
    close(static_cast<int>(descriptor));
    return false;
  }
  static std::once_flag forking;
  std::call_once(forking, [] { pthread_atfork(nullptr, nullptr, ForgetInChild); });
  thread_local Closer closer;
  reader.source = Source::Event;
  reader.descriptor = static_cast<int>(descriptor);
  reader.page = static_cast<const perf_event_mmap_page*>(page);
  reader.pageSize = static_cast<std::size_t>(pageSize);
  // A sleep switches the thread out and back in: the lock must have moved across it. A sleep so short that
  // its time is up before the system puts the thread to sleep (one in a few hundred of a microsecond here)
  // leaves the thread on its CPU, so a longer one is tried before the event is given up.
  for (const long nanoseconds : kOpeningSleeps) {
    const std::uint32_t before = Lock(reader);
    const timespec moment{0, nanoseconds};
    nanosleep(&moment, nullptr);
    if (Lock(reader) != before) return true;
  }
  Close(reader, Source::System);
  return false;
}

std::int64_t ThreadCpuNanoseconds() {
  if (reader.source == Source::Event) {
    const std::int64_t monotonic = Nanoseconds(CLOCK_MONOTONIC_RAW);
    // The lock is read after the monotonic clock: unchanged, the thread ran from the last reading taken from
    // the system until after this one.
    if (Lock(reader) == reader.lock && monotonic - reader.monotonic < kLongestStretch)
      return Later(reader.cpu + (monotonic - reader.monotonic));
    return Later(TakeFromSystem());
  }
  if (reader.source == Source::Untried && Open()) return Later(TakeFromSystem());
  if (reader.source == Source::Untried) reader.source = Source::System;
  return Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

#else

std::int64_t ThreadCpuNanoseconds() { return Nanoseconds(CLOCK_THREAD_CPUTIME_ID); }

#endif

double ThreadCpuSeconds() {
  ++account.readings;
  return 1e-9 * static_cast<double>(ThreadCpuNanoseconds());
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

long QORKernelClock::Readings() { return account.readings; }

void QORKernelClock::Reset() {
  account.seconds = 0;
  account.calls = 0;
  account.readings = 0;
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
