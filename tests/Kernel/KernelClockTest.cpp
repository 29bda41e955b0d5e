// The account of the kernel's time: each outermost guarded call counted once, an operator's geometry and
// wrapping apart within it, and nothing without the switch, which is read once a process.

#include <ctime>
#include <memory>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Runtime/QOREnvironment.h"
#include "tests/Kernel/KernelFixture.h"
#include "tests/Support/QORTestOwnProcess.h"

namespace {

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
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
  // Two faces, two prisms and the cut at least, and never more time than the thread spent in all.
  EXPECT_GE(QORKernelClock::Calls(), 5);
  EXPECT_GT(QORKernelClock::Seconds(), 0);
  EXPECT_LE(QORKernelClock::Seconds(), spent);

  // Spans nest: the inner one is part of the outer call.
  QORKernelClock::Reset();
  {
    const QORKernelClock::Span outer;
    { const QORKernelClock::Span inner; }
    EXPECT_EQ(QORKernelClock::Calls(), 0);
  }
  EXPECT_EQ(QORKernelClock::Calls(), 1);
}

TEST_F(KernelClockTest, SplitsAnOperatorsTimeIntoItsGeometryAndItsWrappingWithinTheAccount) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QOR_KERNEL_CLOCK", "1");
  double threadSeconds = 0, kernelSeconds = 0;
  const auto cut = RunCut(threadSeconds, kernelSeconds);
  ASSERT_TRUE(cut->GetResult());
  EXPECT_GT(cut->GetComputeSeconds(), 0);
  EXPECT_GT(cut->GetWrapSeconds(), 0);
  // Both lie inside the operator's guarded call, which lies inside what the thread spent.
  EXPECT_LE(cut->GetComputeSeconds() + cut->GetWrapSeconds(), kernelSeconds);
  EXPECT_LE(kernelSeconds, threadSeconds);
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
  const auto cut = RunCut(threadSeconds, kernelSeconds);
  ASSERT_TRUE(cut->GetResult());
  EXPECT_EQ(cut->GetComputeSeconds(), 0);
  EXPECT_EQ(cut->GetWrapSeconds(), 0);
}
