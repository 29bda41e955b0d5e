// What the modeler costs beside the kernel, on a plate 10 mm thick drilled by 200 through holes, one
// feature each, with a reference on every hole's rim. Each figure is a ratio of two things measured in
// rounds: each round measures both sides of the figure one right after the other, so that the machine's
// speed, which drifts within minutes, tips neither, and the figure is the median of the rounds' ratios,
// printed at the end one `name value` a line after a table of both sides and the rounds' range. Times are
// the CPU time of the thread that does the work, so that a loaded machine does not tip a ratio, except the
// opening's, which counts the whole process and the children it waited for.
//
// The kernel's side of a figure runs in a process of its own: a plate that frees old results leaves its
// heap to whatever runs after it, and that heap, not the work, would tip the ratio either way. The program
// runs itself again for it, in each round after the modelled rebuild: to build the bare plate and rebuild it
// once, once freeing each old plate and once keeping every cut's result until the next rebuild replaces it,
// as a part keeps its features' results; to open the saved plate, which the running one holds open; and,
// once a run, for memory, once to build the modelled plate and once to keep the same bare shapes, each
// measured above its own process's base after start-up. Each child reports what it measured.
// The children inherit the environment, and with it the kernel's choice of memory manager, so both sides
// allocate alike; `./run bench` asks for the kernel's pooled manager.
//
// Right after each modelled rebuild, and before the children, the program also rebuilds a bare plate that
// it keeps in this process, keeping every cut's result: both sides then run on one heap, interleaved, so
// that neither the heap's state nor the machine's drift tips that ratio.
//
// The program turns on the host's account of the time spent inside the kernel's calls (QOR_KERNEL_CLOCK),
// so that a modelled rebuild tells the kernel's own operations apart from the modeller's work, inside the
// kernel's calls or not, prints the profile of the rebuild by that account, and says what the account itself
// costs a rebuild.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORKernelClock.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Workbench/Builder/Part.h"
#include "benchmarks/BareKernel/BarePlate.h"
#include "benchmarks/Support/Measure.h"
#include "benchmarks/Support/Modelled.h"

namespace {

using Support::CpuSeconds;
using Support::Figure;
using Support::FigureReporter;
using Support::KernelClockSpan;

constexpr double kWidth = 400, kHeight = 200, kThickness = 10, kThicker = 11;
constexpr double kDiameter = 6, kDepth = 20;
constexpr int kHoles = 200;
constexpr int kSmallSet = 2000, kLargeSet = 8000;
constexpr int kHolesInARow = 20;
constexpr double kPitch = 19;
/// The plates whose rebuilds show how the cost grows with the number of features.
constexpr int kGrowthHoles[] = {50, 100, 200, 400};

/// The holes in rows of 20, 19 mm apart; each goes through the plate at either thickness.
std::vector<BareKernel::Hole> HoleLayout(int count = kHoles) {
  std::vector<BareKernel::Hole> holes;
  for (int hole = 0; hole < count; ++hole)
    holes.push_back({10 + (hole % kHolesInARow) * kPitch, 10 + (hole / kHolesInARow) * kPitch, kDiameter, kDepth});
  return holes;
}

/// The plate's height for that many holes: 200 mm for 200 holes, a row's pitch more or less for each row.
constexpr double PlateHeight(int count) {
  const int rows = (count + kHolesInARow - 1) / kHolesInARow;
  return 10 + rows * kPitch;
}
static_assert(PlateHeight(kHoles) == kHeight);

/// The plate as the modeler makes it: a pad, its holes drilled into its top face, and a reference on
/// each hole's rim.
struct ModelledPlate {
  Workbench::Part part;
  Workbench::Feature pad;
  std::vector<Workbench::Feature> holes;
  std::vector<Workbench::Reference> rims;
  double thickness = kThickness;
};

std::unique_ptr<ModelledPlate> MakePlate(int count = kHoles) {
  auto plate = std::make_unique<ModelledPlate>();
  Workbench::Part& part = plate->part;
  plate->pad = part.Pad(Workbench::Rectangle(kWidth, PlateHeight(count)), kThickness);
  part.Update();
  const Workbench::Element top = plate->pad.FaceAt({1, 1, kThickness});
  const auto layout = HoleLayout(count);
  for (const BareKernel::Hole& hole : layout)
    plate->holes.push_back(part.Hole(top, hole.x, hole.y, hole.diameter, hole.depth));
  part.Update();
  for (int hole = 0; hole < count; ++hole) {
    const Workbench::Element rim =
        plate->holes[hole].EdgeAt(Support::OnRim(layout[hole].x, layout[hole].y, layout[hole].diameter, kThickness));
    plate->rims.push_back(part.Reference(rim));
  }
  part.Update();
  return plate;
}

/// The one modelled plate that the rebuild, the edit, the idle update and the opening share, closed
/// before the program ends.
std::unique_ptr<ModelledPlate> sharedPlate;
ModelledPlate& SharedPlate() {
  if (!sharedPlate) sharedPlate = MakePlate();
  return *sharedPlate;
}

std::string SavedPlate() {
  static const std::string path = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("kivaform-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "Plate.part").string();
    SharedPlate().part.Save(file);
    return file;
  }();
  return path;
}

void RemoveSavedPlate() {
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("kivaform-bench-" + std::to_string(getpid())),
                              ignored);
}

/// The bare plate made by the kernel's own calls, once, then rebuilt `rebuilds` times, each time at the other
/// of the two thicknesses, as the modelled plate is made once and then thickened: the CPU seconds of one
/// rebuild, on average. With `keepEveryCut` each rebuild keeps every cut's result until the next replaces it.
/// A first rebuild is not timed: it brings the heap to the state it keeps from one rebuild to the next, as
/// the modelled plate's is before its rounds.
double RebuildBarePlate(int rebuilds, bool keepEveryCut) {
  const auto layout = HoleLayout();
  BareKernel::Plate bare;
  double thickness = kThickness;
  bare.Build(kWidth, kHeight, thickness, layout, keepEveryCut);
  thickness = kThicker;
  bare.Build(kWidth, kHeight, thickness, layout, keepEveryCut);
  double seconds = 0;
  for (int rebuild = 0; rebuild < rebuilds; ++rebuild) {
    thickness = thickness == kThickness ? kThicker : kThickness;
    const double start = CpuSeconds();
    benchmark::DoNotOptimize(bare.Build(kWidth, kHeight, thickness, layout, keepEveryCut));
    seconds += CpuSeconds() - start;
  }
  return seconds / rebuilds;
}

/// The bare plate rebuilt in this process right after each modelled rebuild, keeping every cut's result, and
/// its thickness; closed before the program ends.
std::unique_ptr<BareKernel::Plate> barePlateHere;
double barePlateHereThickness = kThickness;

/// Rebuilds the bare plate in this process at the other thickness: the CPU seconds it took. The first call
/// builds it and rebuilds it once, untimed, as the child does.
double RebuildBarePlateHere() {
  const auto layout = HoleLayout();
  if (!barePlateHere) {
    barePlateHere = std::make_unique<BareKernel::Plate>();
    barePlateHere->Build(kWidth, kHeight, kThickness, layout, true);
    barePlateHere->Build(kWidth, kHeight, kThicker, layout, true);
    barePlateHereThickness = kThicker;
  }
  barePlateHereThickness = barePlateHereThickness == kThickness ? kThicker : kThickness;
  const double start = CpuSeconds();
  benchmark::DoNotOptimize(barePlateHere->Build(kWidth, kHeight, barePlateHereThickness, layout, true));
  return CpuSeconds() - start;
}

/// What a rebuild of the modelled plate cost: all of it, and the part of it in the kernel's own operations.
struct RebuildCost {
  double seconds = 0, ownSeconds = 0;
};

/// Thickens the plate to the other of the two thicknesses and updates it: the pad, every hole, every hole's
/// face and every rim.
RebuildCost Rebuild(ModelledPlate& plate) {
  plate.thickness = plate.thickness == kThickness ? kThicker : kThickness;
  QORKernelClock::Reset();
  const double start = CpuSeconds();
  plate.pad.SetLength(plate.thickness);
  plate.part.Update();
  const double seconds = CpuSeconds() - start;
  return {seconds, QORKernelClock::Seconds(QORKernelClock::Work::Own)};
}

bool EveryRimResolves(const ModelledPlate& plate) {
  for (const auto& rim : plate.rims)
    if (rim.Error()) return false;
  return true;
}

/// Moving the last hole by half a millimetre, or back, and updating: the seconds it took.
double LastEdit(ModelledPlate& plate, bool moved) {
  const BareKernel::Hole last = HoleLayout().back();
  const double start = CpuSeconds();
  plate.holes.back().MoveTo(last.x + (moved ? 0.5 : 0), last.y);
  plate.part.Update();
  return CpuSeconds() - start;
}

/// Rounds of the plate's figures: in each, a modelled rebuild, then the bare plate's rebuilds, here and in
/// children, the last edit
/// moving the hole and back, idle updates and the opening of the saved plate, so that each side of a figure
/// is measured right after the other.
void Rounds(benchmark::State& state) {
  ModelledPlate& plate = SharedPlate();
  const std::string saved = SavedPlate();
  bool moved = false;
  const auto lastEdit = [&] { return LastEdit(plate, moved = !moved); };
  // Not timed, as the bare plate's first rebuild is not.
  Rebuild(plate);
  RebuildBarePlateHere();
  for (auto _ : state) {
    const RebuildCost cost = Rebuild(plate);
    state.SetIterationTime(cost.seconds);
    if (!EveryRimResolves(plate)) {
      state.SkipWithError("a rim's reference is lost");
      return;
    }
    Support::Round round;
    round.rebuild = cost.seconds;
    Support::TakeKernelAccounts(round);
    if (!Support::FinishRound(state, round, RebuildBarePlateHere, lastEdit, 4, plate.part, 20, saved, kHoles)) return;
    if (plate.rims.back().Error()) {
      state.SkipWithError("the last rim's reference is lost");
      return;
    }
  }
}

/// Building a plate of that many holes, then rebuilding it once, as the shared plate is rebuilt, with the
/// time of the kernel's own operations apart.
void RebuildWithHoles(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  double kernelSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto plate = MakePlate(holes);
    state.ResumeTiming();
    const RebuildCost cost = Rebuild(*plate);
    state.SetIterationTime(cost.seconds);
    kernelSeconds += cost.ownSeconds;
    if (!EveryRimResolves(*plate)) {
      state.SkipWithError("a rim's reference is lost");
      return;
    }
    state.PauseTiming();
    plate.reset();
    state.ResumeTiming();
  }
  state.counters["kernel_own_s"] = kernelSeconds / static_cast<double>(state.iterations());
}

/// Creating a geometrical set of that many points and updating the part: the seconds it took.
double PointsInOneSet(int points) {
  auto part = std::make_unique<Workbench::Part>();
  const double start = CpuSeconds();
  part->NewGeometricalSet();
  for (int point = 0; point < points; ++point) part->Point({point * 1.0, (point % 7) * 1.0, 0});
  part->Update();
  return CpuSeconds() - start;
}

/// Each round's set of the larger number of points and, right before it, of the smaller.
std::vector<double> smallSets, largeSets;

void SetRounds(benchmark::State& state) {
  for (auto _ : state) {
    smallSets.push_back(PointsInOneSet(kSmallSet));
    largeSets.push_back(PointsInOneSet(kLargeSet));
    state.SetIterationTime(largeSets.back());
  }
}

/// Each round's query of a hole for an interface its feature class answers, dropping the handle, and right
/// after it the cross cast to the same interface on the same object: seconds a call.
std::vector<double> queries, casts;
constexpr int kCallsARound = 2'000'000;

void QueryRounds(benchmark::State& state) {
  const QORISpecObject_var hole = SharedPlate().holes.front().Spec();
  if (!As<QORIDescendants>(hole)) {
    state.SkipWithError("the feature answers no descendants");
    return;
  }
  QORISpecObject* object = hole.Get();
  benchmark::DoNotOptimize(object);
  for (auto _ : state) {
    double start = CpuSeconds();
    for (int call = 0; call < kCallsARound; ++call) {
      QORIDescendants_var answer = As<QORIDescendants>(object);
      benchmark::DoNotOptimize(answer.Get());
    }
    queries.push_back((CpuSeconds() - start) / kCallsARound);
    start = CpuSeconds();
    for (int call = 0; call < kCallsARound; ++call) {
      auto* answer = dynamic_cast<QORIDescendants*>(object);
      benchmark::DoNotOptimize(answer);
    }
    casts.push_back((CpuSeconds() - start) / kCallsARound);
    state.SetIterationTime(queries.back() * kCallsARound);
  }
}

/// The child's side: note the memory the started process holds (its libraries, their static data), build,
/// keep what was built, and say how far the peak rose above that base.
int RunMemorySide(const std::string& side) {
  const long base = Support::StatusKilobytes("VmRSS");
  if (base < 0) return 3;
  if (side == "modeler") {
    const auto plate = MakePlate();
    std::printf("%ld\n", Support::StatusKilobytes("VmHWM") - base);
    return 0;
  }
  if (side == "kernel") {
    BareKernel::Plate plate;
    plate.Build(kWidth, kHeight, kThickness, HoleLayout(), true);
    std::printf("%ld\n", Support::StatusKilobytes("VmHWM") - base);
    return plate.Kept() == kHoles + 1 ? 0 : 1;
  }
  return 2;
}

/// The least-squares slope of log y against log x: the exponent of a power law through the points.
double Exponent(const std::vector<double>& x, const std::vector<double>& y) {
  const auto n = static_cast<double>(x.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t point = 0; point < x.size(); ++point) {
    const double lx = std::log(x[point]), ly = std::log(y[point]);
    sx += lx;
    sy += ly;
    sxx += lx * lx;
    sxy += lx * ly;
  }
  const double spread = n * sxx - sx * sx;
  return spread > 0 ? (n * sxy - sx * sy) / spread : 0;
}

/// The rebuild of each plate, the kernel's own operations and the modeler's own, and the exponent of each
/// against the number of holes; a negative exponent is printed as unmeasured.
void PrintGrowth(const FigureReporter& reporter, double& modellerExponent, double& kernelExponent) {
  std::vector<double> holes, modeller, kernel;
  std::printf("\n%-8s %12s %12s %12s\n", "holes", "rebuild_s", "kernel_own_s", "modeler_s");
  for (const int count : kGrowthHoles) {
    const std::string name = "RebuildWithHoles/" + std::to_string(count);
    const double rebuild = reporter.Seconds(name), inside = reporter.Seconds(name + ".kernel_own_s");
    if (rebuild <= 0 || inside <= 0 || rebuild <= inside) {
      std::printf("%-8d unmeasured\n", count);
      continue;
    }
    std::printf("%-8d %12.4f %12.4f %12.4f\n", count, rebuild, inside, rebuild - inside);
    holes.push_back(count);
    kernel.push_back(inside);
    modeller.push_back(rebuild - inside);
  }
  const bool whole = holes.size() == std::size(kGrowthHoles);
  modellerExponent = whole ? Exponent(holes, modeller) : -1;
  kernelExponent = whole ? Exponent(holes, kernel) : -1;
}

void PrintFigures(const FigureReporter& reporter) {
  std::vector<Figure> figures = Support::PartFigures();
  figures.push_back({"growth_4x", largeSets, smallSets, "s"});
  figures.push_back({"query_vs_dynamic_cast", queries, casts, "s"});
  double modellerExponent = -1, kernelExponent = -1;
  if (QORKernelClock::On()) PrintGrowth(reporter, modellerExponent, kernelExponent);
  std::printf("\nkernel memory: %s, on both sides\n", Support::KernelMemoryManager().c_str());
  Support::PrintKernelClockCost(reporter);
  Support::PrintProfile();
  Support::PrintFigures(figures);
  const std::pair<const char*, double> exponents[] = {{"growth_exponent_modeller", modellerExponent},
                                                      {"growth_exponent_kernel", kernelExponent}};
  for (const auto& [name, exponent] : exponents) {
    if (exponent < 0)
      std::printf("%s unmeasured\n", name);
    else
      std::printf("%s %.3g\n", name, exponent);
  }
}

}  // namespace

BENCHMARK(Rounds)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SetRounds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryRounds)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(KernelClockSpan);
BENCHMARK(RebuildWithHoles)
    ->Arg(kGrowthHoles[0])
    ->Arg(kGrowthHoles[1])
    ->Arg(kGrowthHoles[2])
    ->Arg(kGrowthHoles[3])
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (const int child = Support::ChildSide(argc, argv, RunMemorySide, RebuildBarePlate); child >= 0) return child;
  // Before anything calls the kernel, which reads the switch once.
  if (!QORGetEnv("QOR_KERNEL_CLOCK")) QORSetEnv("QOR_KERNEL_CLOCK", "1");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintFigures(reporter);
  sharedPlate.reset();
  barePlateHere.reset();
  RemoveSavedPlate();
  benchmark::Shutdown();
  return 0;
}
