// What the modeler costs beside the kernel, on a plate 10 mm thick drilled by 200 through holes, one
// feature each, with a reference on every hole's rim. Each figure is a ratio of two things measured in
// the same run; they are printed at the end, one `name value` a line, after the two sides of each. Times
// are the CPU time of the thread that does the work, so that a loaded machine does not tip a ratio.
//
// The kernel's side of a figure runs in a process of its own: a plate that frees old results leaves its
// heap to whatever runs after it, and that heap, not the work, would tip the ratio either way. The program
// runs itself again for it: once to rebuild the bare plate as often as the modelled one was, and, for peak
// memory, once to build the modelled plate and once to keep the same bare shapes; each child reports what
// it measured. The children inherit the environment, and with it the kernel's choice of memory manager,
// so both sides allocate alike; `./run bench` asks for the kernel's pooled manager, under which the
// kernel's operations in a process that holds a part run nearly as fast as in a bare one.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Workbench/Builder/Part.h"
#include "benchmarks/BareKernel/BarePlate.h"

namespace {

constexpr double kWidth = 400, kHeight = 200, kThickness = 10, kThicker = 11;
constexpr double kDiameter = 6, kDepth = 20;
constexpr int kHoles = 200;
constexpr int kSmallSet = 2000, kLargeSet = 8000;

/// The holes in rows of 20, 19 mm apart; each goes through the plate at either thickness.
std::vector<BareKernel::Hole> HoleLayout() {
  std::vector<BareKernel::Hole> holes;
  for (int hole = 0; hole < kHoles; ++hole)
    holes.push_back({10 + (hole % 20) * 19.0, 10 + (hole / 20) * 19.0, kDiameter, kDepth});
  return holes;
}

/// A point on the top rim of a hole, away from the seam of its cylinder.
QORMathPoint OnRim(const BareKernel::Hole& hole, double thickness) {
  const double r = hole.diameter / 2, angle = std::numbers::pi / 4;
  return {hole.x + r * std::cos(angle), hole.y + r * std::sin(angle), thickness};
}

/// The plate as the modeler makes it: a pad, its holes drilled into its top face, and a reference on
/// each hole's rim.
struct ModelledPlate {
  Workbench::Part part;
  Workbench::Feature pad;
  std::vector<Workbench::Feature> holes;
  std::vector<Workbench::Reference> rims;
  double thickness = kThickness;
};

std::unique_ptr<ModelledPlate> MakePlate() {
  auto plate = std::make_unique<ModelledPlate>();
  Workbench::Part& part = plate->part;
  plate->pad = part.Pad(Workbench::Rectangle(kWidth, kHeight), kThickness);
  part.Update();
  const Workbench::Element top = plate->pad.FaceAt({1, 1, kThickness});
  if (!top) throw std::runtime_error("the pad has no top face");
  const auto layout = HoleLayout();
  for (const BareKernel::Hole& hole : layout)
    plate->holes.push_back(part.Hole(top, hole.x, hole.y, hole.diameter, hole.depth));
  part.Update();
  for (int hole = 0; hole < kHoles; ++hole) {
    const Workbench::Element rim = plate->holes[hole].EdgeAt(OnRim(layout[hole], kThickness));
    if (!rim) throw std::runtime_error("a hole has no rim at the top");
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

/// The CPU time of this thread, in seconds: on a shared machine, what a step costs without the time it
/// waits for a processor.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// What this program, run again as `program <argument>`, prints; empty when the child fails.
std::string SaidByChild(const std::string& argument) {
  char program[4096];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return {};
  program[length] = '\0';
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    char* const arguments[] = {program, const_cast<char*>(argument.c_str()), nullptr};
    execv(program, arguments);
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t read_ = 0; (read_ = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, read_);
  close(pipeEnds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return said;
}

/// The bare plate made by the kernel's own calls, once, then rebuilt `rebuilds` times, each time at the other
/// of the two thicknesses, as the modelled plate is made once and then thickened: the CPU seconds of one
/// rebuild, on average.
double RebuildBarePlate(int rebuilds) {
  const auto layout = HoleLayout();
  BareKernel::Plate bare;
  double thickness = kThickness;
  bare.Build(kWidth, kHeight, thickness, layout, false);
  double seconds = 0;
  for (int rebuild = 0; rebuild < rebuilds; ++rebuild) {
    thickness = thickness == kThickness ? kThicker : kThickness;
    const double start = CpuSeconds();
    benchmark::DoNotOptimize(bare.Build(kWidth, kHeight, thickness, layout, false));
    seconds += CpuSeconds() - start;
  }
  return seconds / rebuilds;
}

/// Thickening the modelled plate and updating it (the pad, every hole, every hole's face and every rim),
/// each time to the other of the two thicknesses, against as many rebuilds of the bare plate in a process
/// of their own, once the modelled side is done.
void RebuildAgainstKernel(benchmark::State& state) {
  ModelledPlate& plate = SharedPlate();
  for (auto _ : state) {
    plate.thickness = plate.thickness == kThickness ? kThicker : kThickness;
    const double start = CpuSeconds();
    plate.pad.SetLength(plate.thickness);
    plate.part.Update();
    state.SetIterationTime(CpuSeconds() - start);
  }
  for (const auto& rim : plate.rims)
    if (rim.Error()) {
      state.SkipWithError("a rim's reference is lost");
      return;
    }
  const std::string said = SaidByChild("--rebuild-kernel=" + std::to_string(state.iterations()));
  if (said.empty()) {
    state.SkipWithError("the kernel's rebuilds fail");
    return;
  }
  state.counters["kernel_s"] = std::strtod(said.c_str(), nullptr);
}

/// Moving the last hole by half a millimetre, back and forth, and updating.
void LastEdit(benchmark::State& state) {
  ModelledPlate& plate = SharedPlate();
  const BareKernel::Hole last = HoleLayout().back();
  bool moved = false;
  for (auto _ : state) {
    moved = !moved;
    const double start = CpuSeconds();
    plate.holes.back().MoveTo(last.x + (moved ? 0.5 : 0), last.y);
    plate.part.Update();
    state.SetIterationTime(CpuSeconds() - start);
  }
  if (plate.rims.back().Error()) state.SkipWithError("the last rim's reference is lost");
}

void IdleUpdate(benchmark::State& state) {
  ModelledPlate& plate = SharedPlate();
  plate.part.Update();
  for (auto _ : state) {
    const double start = CpuSeconds();
    plate.part.Update();
    state.SetIterationTime(CpuSeconds() - start);
  }
}

/// What a thrown error says, and where it was thrown from.
std::string Said(const QORThrown& thrown) {
  const QORError* error = thrown.Get();
  if (!error) return "an empty error";
  return std::string(error->GetMessageText().ConvertToChar()) + " (" + error->GetSourceFileName() + ":" +
         std::to_string(error->GetSourceLineNumber()) + ")";
}

/// Opening the saved plate and resolving every rim, through the set of references that holds them.
void OpenAndResolve(benchmark::State& state) {
  const std::string path = SavedPlate();
  // A document is open once: the plate it was saved from is closed first.
  sharedPlate.reset();
  for (auto _ : state) try {
      const double start = CpuSeconds();
      Workbench::Part opened = Workbench::Part::Open(path);
      const Workbench::Feature set = opened.Find("References");
      const auto children = set ? As<QORIDescendants>(set.Spec()) : QORIDescendants_var();
      if (!children) {
        state.SkipWithError("the opened plate has no references");
        break;
      }
      int resolved = 0;
      for (int child = 1; child <= children->GetNumberOfChildren(); ++child)
        resolved += Workbench::Reference(children->GetChildAtPosition(child)).Cells().Size() > 0;
      state.SetIterationTime(CpuSeconds() - start);
      if (resolved != kHoles) state.SkipWithError("not every rim resolves in the opened plate");
    } catch (const QORThrown& thrown) {
      state.SkipWithError(("the opened plate fails: " + Said(thrown)).c_str());
      thrown.Flush();
      break;
    }
}

/// Creating a geometrical set of that many points and updating the part.
void PointsInOneSet(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto part = std::make_unique<Workbench::Part>();
    const double start = CpuSeconds();
    part->NewGeometricalSet();
    for (int point = 0; point < points; ++point) part->Point({point * 1.0, (point % 7) * 1.0, 0});
    part->Update();
    state.SetIterationTime(CpuSeconds() - start);
  }
}

/// Asking a hole of the plate for an interface its feature class answers, and dropping the handle.
void QueryAFeature(benchmark::State& state) {
  const QORISpecObject_var hole = SharedPlate().holes.front().Spec();
  if (!As<QORIDescendants>(hole)) state.SkipWithError("the feature answers no descendants");
  for (auto _ : state) {
    QORIDescendants_var answer = As<QORIDescendants>(hole.Get());
    benchmark::DoNotOptimize(answer.Get());
  }
}

/// The cross cast to the same interface on the same object.
void DynamicCastAFeature(benchmark::State& state) {
  QORISpecObject* hole = SharedPlate().holes.front().Spec().Get();
  benchmark::DoNotOptimize(hole);
  for (auto _ : state) {
    auto* answer = dynamic_cast<QORIDescendants*>(hole);
    benchmark::DoNotOptimize(answer);
  }
}

/// The peak resident memory of this process, in kilobytes.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

/// What a child run as `program --peak=<side>` says its peak was, in kilobytes.
long PeakOfChild(const char* side) {
  const std::string said = SaidByChild(std::string("--peak=") + side);
  return said.empty() ? -1 : std::strtol(said.c_str(), nullptr, 10);
}

/// The child's side: build, keep what was built, and say the peak.
int RunPeakSide(const std::string& side) {
  if (side == "modeler") {
    const auto plate = MakePlate();
    std::printf("%ld\n", PeakKilobytes());
    return 0;
  }
  if (side == "kernel") {
    BareKernel::Plate plate;
    plate.Build(kWidth, kHeight, kThickness, HoleLayout(), true);
    std::printf("%ld\n", PeakKilobytes());
    return plate.Kept() == kHoles + 1 ? 0 : 1;
  }
  return 2;
}

/// Keeps each run's time per iteration, in seconds, by its benchmark's name, and its counters by the name
/// and the counter's.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
        const std::string& args = run.run_name.args;
        const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
        seconds_[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        for (const auto& [counter, value] : run.counters) seconds_[name + "." + counter] = value.value;
      }
    ConsoleReporter::ReportRuns(runs);
  }
  double Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? -1 : found->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

struct Figure {
  const char* name;
  double measured, against;
  const char* unit;
};

/// The kernel's memory manager, as the kernel reads it from the environment when it starts: both sides run
/// with the same, since the kernel's child inherits the environment.
std::string KernelMemoryManager() {
  const char* setting = std::getenv("MMGT_OPT");
  const std::string value = setting ? setting : "0";
  if (value == "1") return "the kernel's pooled manager (MMGT_OPT=1)";
  if (value == "2") return "a scalable allocator (MMGT_OPT=2)";
  return "the system's allocator (MMGT_OPT=" + value + ")";
}

void PrintFigures(const FigureReporter& reporter) {
  const double rebuild = reporter.Seconds("RebuildAgainstKernel");
  const Figure figures[] = {
      {"rebuild_vs_kernel", rebuild, reporter.Seconds("RebuildAgainstKernel.kernel_s"), "s"},
      {"last_edit_vs_rebuild", reporter.Seconds("LastEdit"), rebuild, "s"},
      {"idle_update_vs_rebuild", reporter.Seconds("IdleUpdate"), rebuild, "s"},
      {"open_vs_rebuild", reporter.Seconds("OpenAndResolve"), rebuild, "s"},
      {"memory_vs_kernel", static_cast<double>(PeakOfChild("modeler")), static_cast<double>(PeakOfChild("kernel")),
       "kB"},
      {"growth_4x", reporter.Seconds("PointsInOneSet/" + std::to_string(kLargeSet)),
       reporter.Seconds("PointsInOneSet/" + std::to_string(kSmallSet)), "s"},
      {"query_vs_dynamic_cast", reporter.Seconds("QueryAFeature"), reporter.Seconds("DynamicCastAFeature"), "s"},
  };
  std::printf("\nkernel memory: %s, on both sides\n", KernelMemoryManager().c_str());
  std::printf("%-24s %14s %14s\n", "figure", "measured", "against");
  for (const Figure& figure : figures)
    std::printf("%-24s %14.6g %14.6g %s\n", figure.name, figure.measured, figure.against, figure.unit);
  std::printf("\n");
  for (const Figure& figure : figures) {
    if (figure.measured < 0 || figure.against <= 0)
      std::printf("%s unmeasured\n", figure.name);
    else
      std::printf("%s %.4g\n", figure.name, figure.measured / figure.against);
  }
}

}  // namespace

BENCHMARK(RebuildAgainstKernel)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(LastEdit)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleUpdate)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(PointsInOneSet)
    ->Arg(kSmallSet)
    ->Arg(kLargeSet)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(QueryAFeature);
BENCHMARK(DynamicCastAFeature);
BENCHMARK(OpenAndResolve)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) return RunPeakSide(argv[1] + 7);
  if (argc == 2 && std::strncmp(argv[1], "--rebuild-kernel=", 17) == 0) {
    const int rebuilds = std::atoi(argv[1] + 17);
    if (rebuilds <= 0) return 2;
    std::printf("%.9g\n", RebuildBarePlate(rebuilds));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintFigures(reporter);
  sharedPlate.reset();
  RemoveSavedPlate();
  benchmark::Shutdown();
  return 0;
}
