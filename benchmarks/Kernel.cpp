// A plate drilled many times, one hole a cut: what the kernel's own operations cost, and what wrapping each
// result into cells and mapping its history into the journal cost on top of them, each in the CPU time that
// the kernel's clock counts.

#include <benchmark/benchmark.h>

#include <memory>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Runtime/QOREnvironment.h"

namespace {

QORBody_var Extrude(QORGeoFactory* factory, QORTopData* topData, const QORTopProfile& profile, double length) {
  auto face = QORPGMCreateTopFace(factory, topData, profile);
  face->Run();
  auto prism = QORPGMCreateTopPrism(factory, topData, face->GetResult().Get(), {0, 0, 1}, 0, length);
  prism->Run();
  return prism->GetResult();
}

void DrillAPlate(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  double own = 0, wrap = 0;
  for (auto _ : state) {
    QORKernelClock::Reset();
    QORGeoFactory_var factory = QORCreateGeoFactory();
    auto configuration = QORMake<QORSoftwareConfiguration>();
    QORRZLJournalList journal(configuration.Get());
    QORTopData topData(configuration.Get(), &journal);
    QORBody_var plate = Extrude(factory.Get(), &topData, QORTopProfile::Rectangle(0, 0, 400, 200), 10);
    for (int hole = 0; hole < holes; ++hole) {
      QORTopProfile circle;
      circle.AddCircle({10 + (hole % 20) * 19.0, 10 + (hole / 20) * 19.0, -1}, {0, 0, 1}, 3);
      QORBody_var tool = Extrude(factory.Get(), &topData, circle, 12);
      auto cut = QORPGMCreateTopDifference(factory.Get(), &topData, plate.Get(), tool.Get());
      cut->Run();
      plate = cut->GetResult();
    }
    benchmark::DoNotOptimize(plate.Get());
    own += QORKernelClock::Seconds(QORKernelClock::Work::Own);
    wrap +=
        QORKernelClock::Seconds(QORKernelClock::Work::Wrap) + QORKernelClock::Seconds(QORKernelClock::Work::History);
  }
  state.counters["own_s"] = own / static_cast<double>(state.iterations());
  state.counters["wrap_s"] = wrap / static_cast<double>(state.iterations());
  state.counters["wrap_percent"] = own > 0 ? 100 * wrap / own : 0;
}

}  // namespace

BENCHMARK(DrillAPlate)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  // Before anything calls the kernel, which reads the switch once: the clock keeps its accounts only when it
  // runs.
  if (!QORGetEnv("QOR_KERNEL_CLOCK")) QORSetEnv("QOR_KERNEL_CLOCK", "1");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
