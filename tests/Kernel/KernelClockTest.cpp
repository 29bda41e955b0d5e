// The account of the kernel's time: each outermost guarded call counted once, what it went to apart within
// it (the kernel's own operation, wrapping, history, the rest), the kernel's freeing of what the host lets go
// of, and nothing without the switch, which is read once a process.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "Host/Runtime/QOREnvironment.h"
#include "tests/Kernel/KernelFixture.h"
#include "tests/Support/QORTestOwnProcess.h"

namespace {

using Work = QORKernelClock::Work;

/// What adding up a handful of differences of the thread's CPU seconds may lose to rounding.
constexpr double kRounding = 1e-9;
/// How long a stretch of work the nested parts charge, in CPU seconds.
constexpr double kSpin = 1e-4;
/// How many times a comparison of two accounts runs its operation, each time on a fresh operator.
constexpr int kRuns = 5;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double Seconds(Work work) { return QORKernelClock::Seconds(work); }

/// Works for at least `seconds` of the thread's CPU time.
void Spin(double seconds) {
  const double start = ThreadCpuSeconds();
  volatile double sink = 0;
  while (ThreadCpuSeconds() - start < seconds) sink = sink + 1;
}

/// How long the thread sleeps or is kept waiting inside a span, in seconds, in pieces shorter than any stretch
/// that a reading might follow without asking the system.
constexpr double kAway = 0.05;
constexpr int kAwayPieces = 20;
/// How much of it a span may charge: what the sleep itself costs the thread.
constexpr double kAwayCharged = 0.005;
/// How long a stretch of known CPU time the clock must charge alike, and how far it may stray from the
/// system's clock over it.
constexpr double kKnownCpu = 0.03;
constexpr double kKnownCpuTolerance = 0.001;

/// Has the system refuse the calling thread the event the clock opens, with EACCES, from now on; false where
/// it cannot be asked to.
bool RefuseTheEvent() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_perf_event_open, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EACCES & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// Sleeps for `seconds`.
void Sleep(double seconds) {
  const timespec length{0, static_cast<long>(seconds * 1e9)};
  nanosleep(&length, nullptr);
}

/// Waits on a pipe that another thread writes to after `seconds`.
void Block(double seconds) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    Sleep(seconds);
    const char byte = 1;
    EXPECT_EQ(write(ends[1], &byte, 1), 1);
  });
  char byte = 0;
  EXPECT_EQ(read(ends[0], &byte, 1), 1);
  writer.join();
  close(ends[0]);
  close(ends[1]);
}

/// The CPUs this thread may run on.
std::vector<int> AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  return cpus;
}

void RunOn(int cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  sched_setaffinity(0, sizeof set, &set);
}

void RunOnAny(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const int cpu : cpus) CPU_SET(cpu, &set);
  sched_setaffinity(0, sizeof set, &set);
}

/// Spins inside a span for `kKnownCpu` of the thread's CPU time by the system's clock while `between` runs
/// now and then; the time the span charged against that CPU time.
template <class Between>
void ChargedForKnownCpu(Between&& between, double& charged, double& spent) {
  QORKernelClock::Reset();
  const double start = ThreadCpuSeconds();
  {
    const QORKernelClock::Span span;
    volatile double sink = 0;
    for (int stretch = 1; ThreadCpuSeconds() - start < kKnownCpu; ++stretch) {
      for (int step = 0; step < 20000; ++step) sink = sink + 1;
      between(stretch);
    }
  }
  spent = ThreadCpuSeconds() - start;
  charged = QORKernelClock::Seconds();
}

/// A box drilled through by a cylinder, the operations of a hole.
class KernelClockTest : public KernelTest {
 protected:
  QORBody_var DrilledBox() {
    QORBody_var box = Box(20, 20, 10);
    QORBody_var drill = Cylinder(10, 10, 3, -1, 12);
    return Boolean(QORBooleanType::Difference, box.Get(), drill.Get());
  }
  /// The cut of a drilled box, run; the CPU seconds of the thread and of the kernel's account that it took.
  std::unique_ptr<QORTopBooleanOperator> RunCut(double& threadSeconds, double& kernelSeconds) {
    QORBody_var box = Box(20, 20, 10);
    QORBody_var drill = Cylinder(10, 10, 3, -1, 12);
    auto cut = QORPGMCreateTopBoolean(factory.Get(), &topData, QORBooleanType::Difference, box.Get(), drill.Get());
    QORKernelClock::Reset();
    const double start = ThreadCpuSeconds();
    cut->Run();
    threadSeconds = ThreadCpuSeconds() - start;
    kernelSeconds = QORKernelClock::Seconds();
    return cut;
  }
  /// The least, over a few runs of the operators that `make` gives, of the rest of the guarded call against the
  /// kernel's own operation. A thread preempted inside a call refills its caches in whichever account runs
  /// then, which on a busy machine may nearly double a small one; work charged to the wrong account shows
  /// in every run.
  template <class Make>
  double LeastRestAgainstOwn(Make&& make) {
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
      const auto operation = make();
      NewJournal();
      QORKernelClock::Reset();
      operation->Run();
      EXPECT_TRUE(operation->GetResult());
      EXPECT_EQ(QORKernelClock::Calls(), 1);
      EXPECT_GT(Seconds(Work::Own), 0);
      least = std::min(least, Seconds(Work::Rest) / Seconds(Work::Own));
    }
    return least;
  }
};

}  // namespace

TEST_F(KernelClockTest, CountsTheTimeInsideTheKernelOfEachOutermostCall) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  ASSERT_TRUE(QORKernelClock::On());
  QORKernelClock::Reset();
  EXPECT_EQ(QORKernelClock::Calls(), 0);
  EXPECT_EQ(QORKernelClock::Seconds(), 0);

  const double start = ThreadCpuSeconds();
  QORBody_var drilled = DrilledBox();
  const double spent = ThreadCpuSeconds() - start;
  ASSERT_TRUE(drilled);
  EXPECT_EQ(drilled->GetNbCells(2), 7);
  // Two faces, two prisms and the cut at least, and never more time than the thread spent in all, but for
  // what the clock's readings may stray from the system's.
  EXPECT_GE(QORKernelClock::Calls(), 5);
  EXPECT_GT(QORKernelClock::Seconds(), 0);
  EXPECT_LE(QORKernelClock::Seconds(), spent + kKnownCpuTolerance);

  // Spans nest: the inner one is part of the outer call.
  QORKernelClock::Reset();
  {
    const QORKernelClock::Span outer;
    { const QORKernelClock::Span inner; }
    EXPECT_EQ(QORKernelClock::Calls(), 0);
  }
  EXPECT_EQ(QORKernelClock::Calls(), 1);
}

TEST_F(KernelClockTest, SplitsAGuardedCallIntoTheKernelsOwnOperationAndTheHostsWorkThatAddUpToIt) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  double threadSeconds = 0, kernelSeconds = 0;
  const auto cut = RunCut(threadSeconds, kernelSeconds);
  ASSERT_TRUE(cut->GetResult());
  EXPECT_EQ(QORKernelClock::Calls(), 1);
  // The boolean's build is the kernel's own; wrapping its result and mapping its history are the host's.
  const double own = Seconds(Work::Own), wrap = Seconds(Work::Wrap), history = Seconds(Work::History);
  EXPECT_GT(own, 0);
  EXPECT_GT(wrap, 0);
  EXPECT_GT(history, 0);
  EXPECT_EQ(Seconds(Work::Copy), 0);
  // Every moment of the call is charged to one account, from the same readings as the call's time: the
  // accounts add up to it but for rounding, and it lies inside what the thread spent, but for what the clock's
  // readings may stray from the system's over a stretch (time the virtual CPU is taken from the thread while
  // the thread stays on it counts for the one and not for the other).
  EXPECT_NEAR(own + wrap + history + Seconds(Work::Rest), kernelSeconds, kRounding);
  EXPECT_LE(kernelSeconds, threadSeconds + kKnownCpuTolerance);
}

TEST_F(KernelClockTest, ChargesANestedPartToItsOwnWorkAndNothingOutsideASpan) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORKernelClock::Reset();
  {
    const QORKernelClock::Part outside(Work::Own);
    Spin(kSpin);
  }
  EXPECT_EQ(Seconds(Work::Own), 0);
  {
    const QORKernelClock::Span span;
    Spin(kSpin);
    const QORKernelClock::Part own(Work::Own);
    Spin(kSpin);
    {
      const QORKernelClock::Part wrap(Work::Wrap);
      Spin(kSpin);
    }
    Spin(kSpin);
  }
  EXPECT_GE(Seconds(Work::Rest), kSpin);
  EXPECT_GE(Seconds(Work::Own), 2 * kSpin);
  EXPECT_GE(Seconds(Work::Wrap), kSpin);
  EXPECT_NEAR(Seconds(Work::Rest) + Seconds(Work::Own) + Seconds(Work::Wrap), QORKernelClock::Seconds(), kRounding);
}

TEST_F(KernelClockTest, ChargesAPartNestedInOneOfTheSameWorkToThatWorkAndWhatFollowsToTheOuter) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORKernelClock::Reset();
  {
    const QORKernelClock::Span span;
    {
      const QORKernelClock::Part own(Work::Own);
      Spin(kSpin);
      {
        const QORKernelClock::Part again(Work::Own);
        Spin(kSpin);
        {
          const QORKernelClock::Part wrap(Work::Wrap);
          const QORKernelClock::Part wrapAgain(Work::Wrap);
          Spin(kSpin);
        }
        Spin(kSpin);
      }
      Spin(kSpin);
    }
    Spin(kSpin);
  }
  // The inner parts of the same work end back into it: what follows them still goes to the outer work, and
  // the rest after the outermost part to the rest.
  EXPECT_GE(Seconds(Work::Own), 4 * kSpin);
  EXPECT_GE(Seconds(Work::Wrap), kSpin);
  EXPECT_LT(Seconds(Work::Wrap), 2 * kSpin);
  EXPECT_GE(Seconds(Work::Rest), kSpin);
  EXPECT_LT(Seconds(Work::Rest), 2 * kSpin);
  EXPECT_NEAR(Seconds(Work::Rest) + Seconds(Work::Own) + Seconds(Work::Wrap), QORKernelClock::Seconds(), kRounding);
  EXPECT_EQ(QORKernelClock::Calls(), 1);
}

TEST_F(KernelClockTest, ChargesEachWorkThatAPartGoesOnToFromThenUntilItEnds) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORKernelClock::Reset();
  {
    QORKernelClock::Part outside(Work::Own);
    outside.Then(Work::Wrap);
    Spin(kSpin);
  }
  EXPECT_EQ(QORKernelClock::Seconds(), 0);
  {
    const QORKernelClock::Span span;
    {
      QORKernelClock::Part part(Work::Wrap);
      Spin(kSpin);
      part.Then(Work::History);
      Spin(kSpin);
      {
        const QORKernelClock::Part own(Work::Own);
        Spin(kSpin);
      }
      // A part nested in it ends back into the work it went on to.
      Spin(kSpin);
      part.Then(Work::Own);
      Spin(kSpin);
    }
    // Its end goes back to the work that ran before it.
    Spin(kSpin);
  }
  EXPECT_GE(Seconds(Work::Wrap), kSpin);
  EXPECT_LT(Seconds(Work::Wrap), 2 * kSpin);
  EXPECT_GE(Seconds(Work::History), 2 * kSpin);
  EXPECT_LT(Seconds(Work::History), 3 * kSpin);
  EXPECT_GE(Seconds(Work::Own), 2 * kSpin);
  EXPECT_LT(Seconds(Work::Own), 3 * kSpin);
  EXPECT_GE(Seconds(Work::Rest), kSpin);
  EXPECT_LT(Seconds(Work::Rest), 2 * kSpin);
  EXPECT_NEAR(Seconds(Work::Rest) + Seconds(Work::Own) + Seconds(Work::Wrap) + Seconds(Work::History),
              QORKernelClock::Seconds(), kRounding);
  EXPECT_EQ(QORKernelClock::Calls(), 1);
}

TEST_F(KernelClockTest, ASweepPlacesItsProfileWithoutCopyingIt) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORBody_var profile = Face(QORTopProfile::Rectangle(0, 0, 10, 5));
  QORBody_var side = Face(QORTopProfile::Rectangle(2, 0, 6, 6));
  const std::unique_ptr<QORTopOperator> sweeps[] = {
      QORPGMCreateTopPrism(factory.Get(), &topData, profile.Get(), {0, 0, 1}, 2, 5),
      QORPGMCreateTopRevol(factory.Get(), &topData, side.Get(), QORMathLine({0, -1, 0}, {1, 0, 0}), kPi / 2, kPi)};
  for (const auto& sweep : sweeps) {
    QORKernelClock::Reset();
    sweep->Run();
    ASSERT_TRUE(sweep->GetResult());
    EXPECT_GT(Seconds(Work::Own), 0);
    EXPECT_EQ(Seconds(Work::Copy), 0);
  }
}

TEST_F(KernelClockTest, ChargesADressingsSetUpOnTheWholeBodyToTheKernelsOwnOperation) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  // A block standing on a plate of many holes. Setting a dressing of the block's edge up maps the ancestry of
  // every face of the body and finds the chain of edges it dresses, as any caller of the kernel does, while
  // what the host analyses of the result lies around the block.
  QORBody_var plate = Box(120, 60, 10);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 8; ++column)
      plate =
          Boolean(QORBooleanType::Difference, plate.Get(), Cylinder(8 + 15 * column, 8 + 15 * row, 3, -1, 12).Get());
  QORBody_var stepped = Boolean(QORBooleanType::Union, plate.Get(), Box(10, 10, 20, 54, 26, 10).Get());
  QOREdge* upright = nullptr;
  for (QORCell* edge : stepped->GetAllCells(1))
    if (edge->EstimateCenter().DistanceTo({54, 26, 20}) < 1e-6) upright = static_cast<QOREdge*>(edge);
  ASSERT_NE(upright, nullptr);
  QORListPtrQOREdge edges;
  edges.Append(upright);
  EXPECT_LT(
      LeastRestAgainstOwn([&] { return QORPGMCreateTopFillet(factory.Get(), &topData, stepped.Get(), edges, 2); }),
      0.5);
  EXPECT_LT(
      LeastRestAgainstOwn([&] { return QORPGMCreateTopChamfer(factory.Get(), &topData, stepped.Get(), edges, 2); }),
      0.5);
}

TEST_F(KernelClockTest, MakesTheFaceOfASlotWithoutTheAnalysisItsConstructionMakesNeedless) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  // Two lines and two half circles that meet only where they join: the kernel's mending and analysis of the
  // face would cost more than making its edges and the face itself.
  QORTopProfile slot;
  slot.AddLine({-8, -4, 0}, {8, -4, 0})
      .AddArc({8, -4, 0}, {12, 0, 0}, {8, 4, 0})
      .AddLine({8, 4, 0}, {-8, 4, 0})
      .AddArc({-8, 4, 0}, {-12, 0, 0}, {-8, -4, 0});
  EXPECT_LT(LeastRestAgainstOwn([&] { return QORPGMCreateTopFace(factory.Get(), &topData, slot); }), 0.25);
}

TEST_F(KernelClockTest, ChargesTheAnalysisThatFindsARevolutionCrossingItsAxisToTheKernelsOwnOperation) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  // Only the analysis of the whole result tells a revolution that crosses its axis from a sound one, so a bare
  // caller of the kernel analyses it too; it costs more than turning the profile.
  QORBody_var side = Face(QORTopProfile::Rectangle(2, 0, 6, 6));
  EXPECT_LT(LeastRestAgainstOwn([&] {
              return QORPGMCreateTopRevol(factory.Get(), &topData, side.Get(), QORMathLine({0, -1, 0}, {1, 0, 0}), 0,
                                          1.5 * kPi);
            }),
            0.25);
}

TEST_F(KernelClockTest, ChargesGroupingCellsIntoABodyOfTheirOwnToTheHostNotToTheKernelsOwnOperation) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  // Making a body of some of a result's cells, its faces grouped into shells by the edges they share, is the
  // host's own bookkeeping (a reference's body, a sub-body taken out of a result): a bare caller of the kernel
  // runs no such step, so none of it is the kernel's own operation.
  QORBody_var drilled = DrilledBox();
  ASSERT_TRUE(drilled);
  QORListPtrQORCell faces;
  for (QORCell* face : drilled->GetAllCells(2)) faces.Append(face);
  auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, faces);
  NewJournal();
  QORKernelClock::Reset();
  grouping->Run();
  ASSERT_TRUE(grouping->GetResult());
  EXPECT_EQ(grouping->GetDomains().Size(), 1);
  EXPECT_EQ(QORKernelClock::Calls(), 1);
  EXPECT_EQ(Seconds(Work::Own), 0);
  EXPECT_GT(Seconds(Work::Rest) + Seconds(Work::Wrap) + Seconds(Work::History), 0);
  EXPECT_NEAR(Seconds(Work::Rest) + Seconds(Work::Wrap) + Seconds(Work::History), QORKernelClock::Seconds(), kRounding);
}

TEST_F(KernelClockTest, ChargesTheFreeingOfAResultLetGoOutsideAnyCallToTheKernelsOwnWork) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORBody_var drilled = DrilledBox();
  ASSERT_TRUE(drilled);
  QORKernelClock::Reset();
  const double start = ThreadCpuSeconds();
  drilled = nullptr;
  const double spent = ThreadCpuSeconds() - start;
  // The freeing is the kernel's own work and time inside the kernel, and no call of the host's: forgetting each
  // object in its factory, as the object goes, makes no guarded call either.
  EXPECT_EQ(QORKernelClock::Calls(), 0);
  EXPECT_GT(Seconds(Work::Own), 0);
  EXPECT_NEAR(Seconds(Work::Own) + Seconds(Work::Rest), QORKernelClock::Seconds(), kRounding);
  EXPECT_LE(QORKernelClock::Seconds(), spent + kKnownCpuTolerance);

  // Let go inside a guarded call, it is the kernel's own work there too, beside the rest of the call.
  drilled = DrilledBox();
  QORKernelClock::Reset();
  {
    const QORKernelClock::Span span;
    drilled = nullptr;
  }
  EXPECT_EQ(QORKernelClock::Calls(), 1);
  EXPECT_GT(Seconds(Work::Own), 0);
  EXPECT_NEAR(Seconds(Work::Own) + Seconds(Work::Rest), QORKernelClock::Seconds(), kRounding);
}

TEST_F(KernelClockTest, ChargesNothingForTheTimeTheThreadSleepsOrWaitsInsideASpan) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  for (const auto away : {Sleep, Block}) {
    QORKernelClock::Reset();
    {
      const QORKernelClock::Span span;
      Spin(kSpin);
      // Each piece read at its start and its end.
      for (int piece = 0; piece < kAwayPieces; ++piece) {
        const QORKernelClock::Part own(Work::Own);
        away(kAway / kAwayPieces);
      }
      Spin(kSpin);
    }
    EXPECT_GE(QORKernelClock::Seconds(), 2 * kSpin);
    EXPECT_LT(Seconds(Work::Own), kAwayCharged);
    EXPECT_LT(QORKernelClock::Seconds(), 2 * kSpin + kAwayCharged);
  }
}

TEST_F(KernelClockTest, ChargesAStretchOfKnownCpuTimeAsTheSystemsClockCountsIt) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  const std::vector<int> cpus = AllowedCpus();
  ASSERT_FALSE(cpus.empty());
  // Alone; with a thread that keeps the same CPU busy, so that the two take turns on it; moved from CPU to
  // CPU; and with sleeps in between.
  std::atomic<bool> done{false};
  const auto alone = [](int) {};
  const auto moving = [&](int stretch) { RunOn(cpus[static_cast<std::size_t>(stretch) % cpus.size()]); };
  const auto sleeping = [](int stretch) {
    if (stretch % 50 == 0) Sleep(1e-4);
  };
  double charged = 0, spent = 0;
  ChargedForKnownCpu(alone, charged, spent);
  EXPECT_NEAR(charged, spent, kKnownCpuTolerance);
  EXPECT_GE(spent, kKnownCpu);

  RunOn(cpus.front());
  std::thread rival([&] {
    RunOn(cpus.front());
    volatile double sink = 0;
    while (!done) sink = sink + 1;
  });
  ChargedForKnownCpu(alone, charged, spent);
  done = true;
  rival.join();
  EXPECT_NEAR(charged, spent, kKnownCpuTolerance);

  ChargedForKnownCpu(moving, charged, spent);
  RunOnAny(cpus);
  EXPECT_NEAR(charged, spent, kKnownCpuTolerance);

  ChargedForKnownCpu(sleeping, charged, spent);
  EXPECT_NEAR(charged, spent, kKnownCpuTolerance);
}

TEST_F(KernelClockTest, CountsEveryReadingOfTheClock) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  QORKernelClock::Reset();
  EXPECT_EQ(QORKernelClock::Readings(), 0);
  {
    // Its start and its end, and nothing for a span nested in it.
    const QORKernelClock::Span span;
    { const QORKernelClock::Span inner; }
    // Each change of work, into a part, on to another work and back out of a part, and none for a part of
    // the work that runs already.
    QORKernelClock::Part own(Work::Own);
    { const QORKernelClock::Part again(Work::Own); }
    own.Then(Work::Wrap);
    { const QORKernelClock::Part history(Work::History); }
  }
  EXPECT_EQ(QORKernelClock::Calls(), 1);
  EXPECT_EQ(QORKernelClock::Readings(), 7);
  // A freeing outside any call, at its start and its end; none for one nested in it.
  {
    const QORKernelClock::Freeing freeing;
    const QORKernelClock::Freeing nested;
  }
  EXPECT_EQ(QORKernelClock::Readings(), 9);
  // None for a part outside a span, which charges nothing.
  { const QORKernelClock::Part outside(Work::Wrap); }
  EXPECT_EQ(QORKernelClock::Readings(), 9);
  QORKernelClock::Reset();
  EXPECT_EQ(QORKernelClock::Readings(), 0);
}

TEST_F(KernelClockTest, KeepsEachThreadsAccountAndLetsGoOfWhatItReadsByWhenTheThreadEnds) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  QORKernelClock::Reset();
  { const QORKernelClock::Span span; }
  const auto before = openFiles();
  for (int round = 0; round < 20; ++round) {
    std::thread worker([] {
      EXPECT_EQ(QORKernelClock::Calls(), 0);
      {
        const QORKernelClock::Span span;
        Spin(kSpin);
      }
      EXPECT_EQ(QORKernelClock::Calls(), 1);
      EXPECT_GE(QORKernelClock::Seconds(), kSpin);
    });
    worker.join();
  }
  EXPECT_EQ(openFiles(), before);
  EXPECT_EQ(QORKernelClock::Calls(), 1);
}

TEST_F(KernelClockTest, OpensItsEventOnEveryThreadThatReadsItEvenWhereItsFirstSleepLeavesItOnItsCpu) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  const auto unopened = openFiles();
  { const QORKernelClock::Span span; }
  const auto opened = openFiles();
  if (opened == unopened) GTEST_SKIP() << "the system opens no event for the clock here";
  // One sleep in a few hundred of a microsecond ends before the thread is put to sleep: each of many threads
  // must still read its clock by its event, not by the system's clock for the rest of its life.
  int fellBack = 0;
  for (int round = 0; round < 1500; ++round) {
    std::thread worker([&] {
      { const QORKernelClock::Span span; }
      if (openFiles() != opened + 1) ++fellBack;
    });
    worker.join();
  }
  EXPECT_EQ(fellBack, 0);
}

TEST_F(KernelClockTest, KeepsCountingInAChildOfFork) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  { const QORKernelClock::Span span; }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child's thread is another, whose CPU time starts afresh.
    QORKernelClock::Reset();
    {
      const QORKernelClock::Span span;
      Spin(kSpin);
      Sleep(kAway);
    }
    const double charged = QORKernelClock::Seconds();
    _exit(charged >= kSpin && charged < kSpin + kAwayCharged ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(KernelClockTest, CountsTheThreadsCpuTimeAloneWhereItMayOpenNothing) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  // A thread that the system forbids to open the event reads the system's clock at each reading, and still
  // counts only what it ran. The thread alone is refused the call, as a sandbox would refuse it.
  double charged = 0, spent = 0, slept = 0;
  bool refused = false;
  std::thread worker([&] {
    refused = RefuseTheEvent();
    if (!refused) return;
    ChargedForKnownCpu([](int) {}, charged, spent);
    QORKernelClock::Reset();
    {
      const QORKernelClock::Span span;
      Sleep(kAway);
    }
    slept = QORKernelClock::Seconds();
  });
  worker.join();
  ASSERT_TRUE(refused);
  EXPECT_NEAR(charged, spent, kKnownCpuTolerance);
  EXPECT_LT(slept, kAwayCharged);
}

TEST_F(KernelClockTest, KeepsNoAccountWithoutTheSwitch) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", nullptr);
  ASSERT_FALSE(QORKernelClock::On());
  QORBody_var drilled = DrilledBox();
  ASSERT_TRUE(drilled);
  EXPECT_EQ(QORKernelClock::Calls(), 0);
  EXPECT_EQ(QORKernelClock::Seconds(), 0);
  double threadSeconds = 0, kernelSeconds = 0;
  auto cut = RunCut(threadSeconds, kernelSeconds);
  ASSERT_TRUE(cut->GetResult());
  // Nor for the freeing of what the host lets go of.
  drilled = nullptr;
  cut.reset();
  EXPECT_EQ(QORKernelClock::Seconds(), 0);
  EXPECT_EQ(QORKernelClock::Readings(), 0);
  for (const Work work : {Work::Own, Work::Copy, Work::Wrap, Work::History, Work::Rest}) EXPECT_EQ(Seconds(work), 0);
}
