// What the modeler costs beside the kernel on a part of mixed features: a base plate sketched with lines
// and arcs, a turned ring, ten bosses each rounded on one vertical edge and chamfered on another, ten
// slotted pockets, a hole down each boss, a window cut by a second body, thirty through holes and a
// geometrical set; the sketches of the bosses and pockets lie on the base's top face and the holes on the
// faces they go into, the dressings hold the edges they round, and the part holds references to the rims of
// the through holes, to the top faces and corners of the bosses and to the floors of the pockets. The figures
// are those of the drilled plate, measured the same way: in rounds, each of which measures both sides of
// every figure one right after the other, so that a ratio compares two things measured while the machine ran
// at the same speed; each figure is the median of its rounds' ratios, printed at the end one `name value` a
// line after a table of the rounds' range. Times are the CPU time of the working thread, except the
// opening's, which counts the whole process and the children it waited for; the kernel's side runs in a
// process of its own, once freeing each old part and once keeping every step's result until the next
// rebuild replaces it, and so does the opening; right after each modelled rebuild, a bare part kept in this
// process is rebuilt too, keeping every step's result, so that both sides of that ratio run on one heap;
// memory is each side's growth above its own process's base after start-up. The kernel's clock tells the
// kernel's own operations apart from the modeller's work and gives the profile of the rebuild, and the
// program says what the clock's own readings cost a rebuild, as the plate's does.
//
// `benchMixed --check` builds the part, rebuilds it at the other thickness, and fails unless every feature
// builds, every reference resolves and the part's volume is the kernel's for the same steps.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Workbench/Builder/Part.h"
#include "benchmarks/BareKernel/BareMixed.h"
#include "benchmarks/Support/Measure.h"
#include "benchmarks/Support/Modelled.h"

namespace {

using namespace BareKernel;
using Support::CpuSeconds;
using Support::KernelClockSpan;

Workbench::Profile ProfileOf(const Outline& outline) {
  Workbench::Profile profile;
  for (const Segment& segment : outline)
    if (segment.arc)
      profile.Arc(segment.x0, segment.y0, segment.xm, segment.ym, segment.x1, segment.y1);
    else
      profile.Line(segment.x0, segment.y0, segment.x1, segment.y1);
  return profile;
}

/// The part as the modeler makes it, with its features and the references it holds.
struct ModelledMixed {
  Workbench::Part part;
  Workbench::Feature base;
  std::vector<Workbench::Feature> features;
  std::vector<Workbench::Feature> throughHoles;
  std::vector<Workbench::Reference> references;
  double thickness = kMixedThickness;
};

std::unique_ptr<ModelledMixed> MakeMixed() {
  auto mixed = std::make_unique<ModelledMixed>();
  Workbench::Part& part = mixed->part;
  auto& features = mixed->features;
  const double t = kMixedThickness, top = t + kBossHeight, middle = t + kBossHeight / 2;
  mixed->base = part.Pad(ProfileOf(BaseOutline()), t);
  features.push_back(mixed->base);
  features.push_back(part.Revolution(part.NewSketch(ProfileOf(RingOutline()), 2), kRevolutionDegrees));
  part.Update();
  const Workbench::Element face = mixed->base.FaceAt({-30, 60, t});
  std::vector<Workbench::Feature> bosses;
  for (const Corner& c : BossCorners()) {
    const auto square = Workbench::Rectangle(c.x, c.y, c.x + kBossSide, c.y + kBossSide);
    const Workbench::Feature boss = part.Pad(part.NewSketch(face, square), kBossHeight);
    part.Update();
    const Workbench::Feature fillet = part.Fillet({boss.EdgeAt({c.x, c.y, middle})}, kFilletRadius);
    part.Update();
    const Workbench::Feature chamfer =
        part.Chamfer({fillet.EdgeAt({c.x + kBossSide, c.y + kBossSide, middle})}, kChamferDistance);
    part.Update();
    features.insert(features.end(), {boss, fillet, chamfer});
    bosses.push_back(boss);
  }
  std::vector<Workbench::Feature> pockets;
  for (const Corner& c : PocketCentres())
    pockets.push_back(part.Pocket(part.NewSketch(face, ProfileOf(SlotOutline(c.x, c.y))), kPocketDepth));
  features.insert(features.end(), pockets.begin(), pockets.end());
  const auto corners = BossCorners();
  for (std::size_t boss = 0; boss < corners.size(); ++boss) {
    const Corner& c = corners[boss];
    const Workbench::Element bossTop = bosses[boss].FaceAt({c.x + 15, c.y + 5, top});
    features.push_back(part.Hole(bossTop, c.x + kBossSide / 2, c.y + kBossSide / 2, kBossHoleDiameter, kBossHoleDepth));
  }
  const Workbench::Feature block = part.NewBody();
  features.push_back(part.Pad(ProfileOf(WindowOutline()), kWindowHeight));
  part.WorkIn(part.MainBody());
  features.push_back(part.Boolean(block, Workbench::Part::Operation::Difference));
  for (const Hole& hole : ThroughHoles())
    mixed->throughHoles.push_back(part.Hole(face, hole.x, hole.y, hole.diameter, hole.depth));
  features.insert(features.end(), mixed->throughHoles.begin(), mixed->throughHoles.end());
  part.NewGeometricalSet();
  const auto points = DatumPoints();
  for (const Corner& point : points) features.push_back(part.Point({point.x, point.y, kDatumHeight}));
  for (std::size_t line = 0; line + 1 < 4; line += 2)
    features.push_back(part.Line({points[line].x, points[line].y, kDatumHeight},
                                 {points[line + 1].x, points[line + 1].y, kDatumHeight}));
  features.push_back(part.Plane({points[4].x, points[4].y, kDatumHeight}, {0, 0, 1}));
  part.WorkIn(part.MainBody());
  part.Update();

  const auto holes = ThroughHoles();
  for (std::size_t hole = 0; hole < holes.size(); ++hole)
    mixed->references.push_back(part.Reference(
        mixed->throughHoles[hole].EdgeAt(Support::OnRim(holes[hole].x, holes[hole].y, holes[hole].diameter, t))));
  for (std::size_t boss = 0; boss < corners.size(); ++boss) {
    const Corner& c = corners[boss];
    mixed->references.push_back(part.Reference(bosses[boss].FaceAt({c.x + 15, c.y + 5, top})));
    mixed->references.push_back(part.Reference(bosses[boss].VertexAt({c.x, c.y + kBossSide, top})));
  }
  const auto centres = PocketCentres();
  for (std::size_t pocket = 0; pocket < centres.size(); ++pocket)
    mixed->references.push_back(
        part.Reference(pockets[pocket].FaceAt({centres[pocket].x, centres[pocket].y, t - kPocketDepth})));
  part.Update();
  return mixed;
}

/// The one modelled part that the rounds rebuild, edit, update and save, closed before the program ends.
std::unique_ptr<ModelledMixed> sharedMixed;
ModelledMixed& SharedMixed() {
  if (!sharedMixed) sharedMixed = MakeMixed();
  return *sharedMixed;
}

std::filesystem::path SaveFolder() {
  return std::filesystem::temp_directory_path() / ("kivaform-bench-mixed-" + std::to_string(getpid()));
}

std::string SavedMixed() {
  static const std::string path = [] {
    std::filesystem::create_directories(SaveFolder());
    const std::string file = (SaveFolder() / "Mixed.part").string();
    SharedMixed().part.Save(file);
    return file;
  }();
  return path;
}

/// The first feature in error, or empty when every one built.
std::string FeatureInError(const ModelledMixed& mixed) {
  for (const auto& feature : mixed.features)
    if (feature.Error()) return feature.Name();
  return {};
}

/// How many of the part's references resolve: without an error, in at least one cell.
std::size_t Resolved(const ModelledMixed& mixed) {
  std::size_t resolved = 0;
  for (const auto& reference : mixed.references) resolved += !reference.Error() && reference.Cells().Size() > 0;
  return resolved;
}

/// The bare part built once, then rebuilt `rebuilds` times at the other of the two thicknesses each time,
/// as the modelled part is made once and then thickened: the CPU seconds of one rebuild, on average. A first
/// rebuild is not timed: it brings the heap to the state it keeps from one rebuild to the next, as the
/// modelled part's is before its rounds.
double RebuildBareMixed(int rebuilds, bool keepEveryShape) {
  MixedPart bare;
  double thickness = kMixedThickness;
  bare.Build(thickness, keepEveryShape);
  thickness = kMixedThicker;
  bare.Build(thickness, keepEveryShape);
  double seconds = 0;
  for (int rebuild = 0; rebuild < rebuilds; ++rebuild) {
    thickness = thickness == kMixedThickness ? kMixedThicker : kMixedThickness;
    const double start = CpuSeconds();
    benchmark::DoNotOptimize(bare.Build(thickness, keepEveryShape));
    seconds += CpuSeconds() - start;
  }
  return seconds / rebuilds;
}

/// The bare part rebuilt in this process right after each modelled rebuild, keeping every step's result, and
/// its thickness; closed before the program ends.
std::unique_ptr<MixedPart> bareMixedHere;
double bareMixedHereThickness = kMixedThickness;

/// Rebuilds the bare part in this process at the other thickness: the CPU seconds it took. The first call
/// builds it and rebuilds it once, untimed, as the child does.
double RebuildBareMixedHere() {
  if (!bareMixedHere) {
    bareMixedHere = std::make_unique<MixedPart>();
    bareMixedHere->Build(kMixedThickness, true);
    bareMixedHere->Build(kMixedThicker, true);
    bareMixedHereThickness = kMixedThicker;
  }
  bareMixedHereThickness = bareMixedHereThickness == kMixedThickness ? kMixedThicker : kMixedThickness;
  const double start = CpuSeconds();
  benchmark::DoNotOptimize(bareMixedHere->Build(bareMixedHereThickness, true));
  return CpuSeconds() - start;
}

/// Thickens the base to the other of the two thicknesses and updates the part: every feature on it, every
/// reference. The kernel's clock holds the rebuild's account after it.
double Rebuild(ModelledMixed& mixed) {
  mixed.thickness = mixed.thickness == kMixedThickness ? kMixedThicker : kMixedThickness;
  QORKernelClock::Reset();
  const double start = CpuSeconds();
  mixed.base.SetLength(mixed.thickness);
  mixed.part.Update();
  return CpuSeconds() - start;
}

/// Moving the last through hole by half a millimetre, or back, and updating: the seconds it took.
double LastEdit(ModelledMixed& mixed, bool moved) {
  const Hole last = ThroughHoles().back();
  const double start = CpuSeconds();
  mixed.throughHoles.back().MoveTo(last.x + (moved ? 0.5 : 0), last.y);
  mixed.part.Update();
  return CpuSeconds() - start;
}

/// Rounds of the part's figures: in each, a modelled rebuild, then the bare part's rebuilds, here and in
/// children, the last edit
/// moving the hole and back, idle updates and the opening of the saved part, so that each side of a figure is
/// measured right after the other.
void Rounds(benchmark::State& state) {
  ModelledMixed& mixed = SharedMixed();
  const std::string saved = SavedMixed();
  bool moved = false;
  const auto lastEdit = [&] { return LastEdit(mixed, moved = !moved); };
  // Not timed, as the bare part's first rebuild is not.
  Rebuild(mixed);
  RebuildBareMixedHere();
  for (auto _ : state) {
    Support::Round round;
    round.rebuild = Rebuild(mixed);
    Support::TakeKernelAccounts(round);
    state.SetIterationTime(round.rebuild);
    if (Resolved(mixed) != mixed.references.size()) {
      state.SkipWithError("a reference is lost");
      return;
    }
    if (!Support::FinishRound(state, round, RebuildBareMixedHere, lastEdit, 4, mixed.part, 20, saved,
                              mixed.references.size()))
      return;
    if (Resolved(mixed) != mixed.references.size()) {
      state.SkipWithError("a reference is lost after the last edit");
      return;
    }
  }
}

/// The child's side of memory: note the memory the started process holds, build, keep what was built, and
/// say how far the peak rose above that base.
int RunMemorySide(const std::string& side) {
  const long base = Support::StatusKilobytes("VmRSS");
  if (base < 0) return 3;
  if (side == "modeler") {
    const auto mixed = MakeMixed();
    std::printf("%ld\n", Support::StatusKilobytes("VmHWM") - base);
    return 0;
  }
  if (side == "kernel") {
    MixedPart bare;
    bare.Build(kMixedThickness, true);
    std::printf("%ld\n", Support::StatusKilobytes("VmHWM") - base);
    return 0;
  }
  return 2;
}

/// The part built and rebuilt at both thicknesses: every feature builds, every reference resolves, and the
/// volume is the bare kernel's.
int Check() {
  try {
    ModelledMixed& mixed = SharedMixed();
    MixedPart bare;
    for (const double thickness : {kMixedThickness, kMixedThicker, kMixedThickness}) {
      if (mixed.thickness != thickness) Rebuild(mixed);
      bare.Build(thickness, true);
      const std::string failed = FeatureInError(mixed);
      const std::size_t resolved = Resolved(mixed);
      const double volume = mixed.part.Volume(), bareVolume = bare.Volume();
      std::printf("thickness %g: %zu features, %zu of %zu references resolve, volume %.6f against %.6f\n", thickness,
                  mixed.features.size(), resolved, mixed.references.size(), volume, bareVolume);
      if (!failed.empty()) return std::printf("%s is in error\n", failed.c_str()), 1;
      if (resolved != mixed.references.size()) return 1;
      if (!(std::abs(volume - bareVolume) <= 1e-6 * bareVolume)) return std::printf("the volumes differ\n"), 1;
    }
    return 0;
  } catch (const std::exception& error) {
    std::printf("%s\n", error.what());
  } catch (const QORThrown& thrown) {
    std::printf("%s\n", Support::Said(thrown).c_str());
    thrown.Flush();
  }
  return 1;
}

int RunCheck() {
  const int status = Check();
  sharedMixed.reset();
  return status;
}

void PrintFigures(const Support::FigureReporter& reporter) {
  const std::vector<Support::Figure> figures = Support::PartFigures();
  std::printf("\nkernel memory: %s, on both sides\n", Support::KernelMemoryManager().c_str());
  Support::PrintKernelClockCost(reporter);
  Support::PrintProfile();
  Support::PrintFigures(figures);
}

}  // namespace

BENCHMARK(Rounds)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(KernelClockSpan);

int main(int argc, char** argv) {
  if (const int child = Support::ChildSide(argc, argv, RunMemorySide, RebuildBareMixed); child >= 0) return child;
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return RunCheck();
  // Before anything calls the kernel, which reads the switch once.
  if (!QORGetEnv("QOR_KERNEL_CLOCK")) QORSetEnv("QOR_KERNEL_CLOCK", "1");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Support::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintFigures(reporter);
  sharedMixed.reset();
  bareMixedHere.reset();
  std::error_code ignored;
  std::filesystem::remove_all(SaveFolder(), ignored);
  benchmark::Shutdown();
  return 0;
}
