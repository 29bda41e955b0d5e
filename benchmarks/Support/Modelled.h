#pragma once
// What the benchmarks of a modelled part, set beside the same shape made by the bare kernel, do alike: the
// rounds in which each side of a figure is measured right after the other, the idle update, the opening of
// the saved part, the kernel's rebuilds and the opening asked of the program run as a child and the child's
// side of them, the kernel's rebuild in this process, the figures every such part reports, and the profile
// of its rebuild by the accounts of the kernel's clock.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORKernelClock.h"
#include "Workbench/Builder/Part.h"
#include "benchmarks/Support/Measure.h"

namespace Support {

/// A point on the top rim of a vertical hole at height `z`, away from the seam of its cylinder.
inline QORMathPoint OnRim(double x, double y, double diameter, double z) {
  const double r = diameter / 2, angle = std::numbers::pi / 4;
  return {x + r * std::cos(angle), y + r * std::sin(angle), z};
}

/// What one round of a part's figures measured, in seconds: a modelled rebuild, the part of it inside the
/// kernel's calls and that part's accounts by what it went to (indexed by QORKernelClock::Work), then the
/// bare part's rebuild in this process, keeping every step's result, and in a process of its own, once
/// freeing each old part and once keeping every step's result, then the last edit and the idle update, each
/// the average of a few, and the opening of the saved part in a process of its own. A side that failed is
/// negative.
struct Round {
  double rebuild = -1, insideKernel = -1, kernelHere = -1, kernel = -1, keptKernel = -1, lastEdit = -1, idleUpdate = -1,
         open = -1;
  double works[QORKernelClock::kWorks] = {-1, -1, -1, -1, -1};
  // The outermost calls into the kernel that the rebuild made, and the readings of the clock that its
  // accounts took.
  double kernelCalls = -1, clockReadings = -1;
};

/// Notes the kernel clock's account of the rebuild that just ended, which reset it when it began.
inline void TakeKernelAccounts(Round& round) {
  round.insideKernel = QORKernelClock::Seconds();
  round.kernelCalls = static_cast<double>(QORKernelClock::Calls());
  round.clockReadings = static_cast<double>(QORKernelClock::Readings());
  for (int work = 0; work < QORKernelClock::kWorks; ++work)
    round.works[work] = QORKernelClock::Seconds(static_cast<QORKernelClock::Work>(work));
}

/// The CPU seconds of the round's modelled rebuild that went to `work` inside the kernel's calls, or -1 when
/// the kernel's clock did not run.
inline double WorkOf(const Round& round, QORKernelClock::Work work) {
  return QORKernelClock::On() && round.insideKernel > 0 ? round.works[static_cast<int>(work)] : -1;
}

/// What the host's account of the kernel's time costs one outermost call into the kernel: a program registers
/// it as `KernelClockSpan`, whose counters are the thread's CPU seconds a call (`cpu_s`, without the time the
/// thread waits for a processor on a shared machine) and the readings of the clock it takes (`readings`).
inline void KernelClockSpan(benchmark::State& state) {
  const long before = QORKernelClock::Readings();
  const double start = CpuSeconds();
  for (auto _ : state) {
    const QORKernelClock::Span span;
    benchmark::ClobberMemory();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["cpu_s"] = (CpuSeconds() - start) / iterations;
  state.counters["readings"] = static_cast<double>(QORKernelClock::Readings() - before) / iterations;
}

/// The rounds that the part's benchmark measured, in order.
inline std::vector<Round>& Rounds() {
  static std::vector<Round> rounds;
  return rounds;
}

/// The average of `count` updates of the part when nothing changed.
inline double IdleUpdates(Workbench::Part& part, int count) {
  part.Update();
  double seconds = 0;
  for (int update = 0; update < count; ++update) {
    const double start = CpuSeconds();
    part.Update();
    seconds += CpuSeconds() - start;
  }
  return seconds / count;
}

/// Opening the saved part and resolving each of its `references`, through the set that holds them: the CPU
/// time of the whole process and of any child it waited for, or a negative number, with the reason on the
/// error stream, when the part fails to open or a reference does not resolve. No other process may hold
/// the document open in this one.
inline double OpenAndResolve(const std::string& path, std::size_t references) {
  try {
    const double start = ProcessCpuSeconds();
    Workbench::Part opened = Workbench::Part::Open(path);
    const Workbench::Feature set = opened.Find("References");
    const auto children = set ? As<QORIDescendants>(set.Spec()) : QORIDescendants_var();
    if (!children) return std::fprintf(stderr, "the opened part has no references\n"), -1;
    std::size_t resolved = 0;
    for (int child = 1; child <= children->GetNumberOfChildren(); ++child)
      resolved += Workbench::Reference(children->GetChildAtPosition(child)).Cells().Size() > 0;
    const double seconds = ProcessCpuSeconds() - start;
    if (resolved != references) return std::fprintf(stderr, "not every reference resolves in the opened part\n"), -1;
    return seconds;
  } catch (const QORThrown& thrown) {
    std::fprintf(stderr, "the opened part fails: %s\n", Said(thrown).c_str());
    thrown.Flush();
  }
  return -1;
}

/// The sides of a round that follow the modelled rebuild, measured right after it: `rebuildHere`, which
/// rebuilds the bare part in this process and says how long that took; one rebuild of the bare part
/// freeing each old part and one keeping every step's result, each asked of a child; `edits` calls of
/// `lastEdit`, which edits the part and updates it and says how long that took; `idleUpdates` idle updates;
/// and the opening of the part saved at `saved`, holding `references`, in a child. False, with the state's
/// error, when a side fails.
inline bool FinishRound(benchmark::State& state, Round& round, const std::function<double()>& rebuildHere,
                        const std::function<double()>& lastEdit, int edits, Workbench::Part& part, int idleUpdates,
                        const std::string& saved, std::size_t references) {
  round.kernelHere = rebuildHere();
  round.kernel = SecondsOfChild("--rebuild-kernel=1");
  round.keptKernel = SecondsOfChild("--rebuild-kept-kernel=1");
  if (round.kernel < 0 || round.keptKernel < 0) {
    state.SkipWithError("the kernel's rebuilds fail");
    return false;
  }
  double editing = 0;
  for (int edit = 0; edit < edits; ++edit) editing += lastEdit();
  round.lastEdit = editing / edits;
  round.idleUpdate = IdleUpdates(part, idleUpdates);
  round.open = SecondsOfChild("--open=" + std::to_string(references) + ":" + saved);
  if (round.open < 0) {
    state.SkipWithError("the saved part does not open with every reference resolved");
    return false;
  }
  Rounds().push_back(round);
  return true;
}

/// The child's side, when the program was run as one: `--memory=<side>` answers what `memory` does with the
/// side; `--rebuild-kernel=<count>` and `--rebuild-kept-kernel=<count>` print the seconds of one of that many
/// bare rebuilds, freeing or keeping each step's result; `--open=<references>:<path>` prints the seconds of
/// opening the saved part and resolving its references, the second time it is opened. -1 when the arguments ask for
/// none of them.
inline int ChildSide(int argc, char** argv, const std::function<int(const std::string&)>& memory,
                     const std::function<double(int, bool)>& rebuild) {
  if (argc != 2) return -1;
  const std::string argument = argv[1];
  const auto rebuilds = [&](std::size_t prefix, bool keepEveryStep) {
    const int count = std::atoi(argument.c_str() + prefix);
    if (count <= 0) return 2;
    std::printf("%.9g\n", rebuild(count, keepEveryStep));
    return 0;
  };
  if (argument.rfind("--memory=", 0) == 0) return memory(argument.substr(9));
  if (argument.rfind("--rebuild-kernel=", 0) == 0) return rebuilds(17, false);
  if (argument.rfind("--rebuild-kept-kernel=", 0) == 0) return rebuilds(22, true);
  if (argument.rfind("--open=", 0) == 0) {
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos) return 2;
    const std::string path = argument.substr(colon + 1);
    const std::size_t references = std::strtoul(argument.c_str() + 7, nullptr, 10);
    // The first opening, closed before the second, brings in what any opening loads once a process, as the
    // rest of a run has loaded it before a part is opened in it.
    if (OpenAndResolve(path, references) < 0) return 1;
    const double seconds = OpenAndResolve(path, references);
    if (seconds < 0) return 1;
    std::printf("%.9g\n", seconds);
    return 0;
  }
  return -1;
}

/// The figures of a part's rebuild, each side as the rounds measured it, and of the memory the children
/// `--memory=modeler` and `--memory=kernel` say, measured once since it does not drift with the machine's
/// speed. The modeller's share, what the rebuild spends outside the kernel's own operations, is unmeasured
/// when the kernel's clock did not run.
inline std::vector<Figure> PartFigures() {
  const auto side = [](double Round::*field) {
    std::vector<double> values;
    for (const Round& round : Rounds()) values.push_back(round.*field);
    return values;
  };
  std::vector<double> modeller;
  for (const Round& round : Rounds()) {
    const double own = WorkOf(round, QORKernelClock::Work::Own);
    modeller.push_back(own > 0 ? round.rebuild - own : -1);
  }
  const std::vector<double> rebuild = side(&Round::rebuild);
  return {
      {"rebuild_vs_kernel", rebuild, side(&Round::kernel), "s"},
      {"rebuild_vs_kept_kernel", rebuild, side(&Round::keptKernel), "s"},
      {"rebuild_vs_kernel_in_process", rebuild, side(&Round::kernelHere), "s"},
      {"modeller_share", modeller, rebuild, "s"},
      {"last_edit_vs_rebuild", side(&Round::lastEdit), rebuild, "s"},
      {"idle_update_vs_rebuild", side(&Round::idleUpdate), rebuild, "s"},
      {"open_vs_rebuild", side(&Round::open), rebuild, "s"},
      {"memory_vs_kernel",
       {static_cast<double>(MemoryOfChild("modeler"))},
       {static_cast<double>(MemoryOfChild("kernel"))},
       "kB"},
  };
}

/// What the account's own readings cost a rebuild: the median of the rounds' readings of the clock, each
/// costing what `KernelClockSpan` measured a call to cost over the readings it takes, against the median
/// rebuild, with the median of the rounds' outermost calls into the kernel; nothing when the clock did not run.
inline void PrintKernelClockCost(const FigureReporter& reporter) {
  std::vector<double> calls, readings, rebuild;
  for (const Round& round : Rounds()) {
    calls.push_back(round.kernelCalls);
    readings.push_back(round.clockReadings);
    rebuild.push_back(round.rebuild);
  }
  const double callsOfARebuild = Median(calls), readingsOfARebuild = Median(readings), seconds = Median(rebuild);
  const double span = reporter.Seconds("KernelClockSpan.cpu_s"),
               readingsOfASpan = reporter.Seconds("KernelClockSpan.readings");
  if (!QORKernelClock::On() || readingsOfARebuild <= 0 || span <= 0 || readingsOfASpan <= 0 || seconds <= 0) return;
  const double reading = span / readingsOfASpan;
  std::printf("kernel clock: %.0f readings a rebuild in %.0f calls, %.0f ns each, %.2g of the rebuild\n",
              readingsOfARebuild, callsOfARebuild, reading * 1e9, readingsOfARebuild * reading / seconds);
}

/// The profile of the modelled rebuild: the share of each round's rebuild that went to each of the kernel
/// clock's accounts and outside the kernel's calls, and the kernel's own operations against the bare part's
/// rebuild in this process, right after it; nothing when the clock did not run.
inline void PrintProfile() {
  if (!QORKernelClock::On()) return;
  using Work = QORKernelClock::Work;
  const std::pair<const char*, Work> accounts[] = {{"kernel_own", Work::Own},
                                                   {"copies", Work::Copy},
                                                   {"wrapping", Work::Wrap},
                                                   {"history", Work::History},
                                                   {"rest_inside_kernel_calls", Work::Rest}};
  std::vector<Figure> profile;
  std::vector<double> rebuild, outside, own, here;
  for (const Round& round : Rounds()) {
    rebuild.push_back(round.rebuild);
    outside.push_back(round.insideKernel > 0 ? round.rebuild - round.insideKernel : -1);
    own.push_back(WorkOf(round, Work::Own));
    here.push_back(round.kernelHere);
  }
  for (const auto& [name, work] : accounts) {
    std::vector<double> spent;
    for (const Round& round : Rounds()) spent.push_back(WorkOf(round, work));
    profile.push_back({name, spent, rebuild, "s"});
  }
  profile.push_back({"outside_kernel_calls", outside, rebuild, "s"});
  profile.push_back({"kernel_own_vs_kernel_in_process", own, here, "s"});
  std::printf("\nprofile of a rebuild, by the kernel clock's accounts:\n");
  PrintTable(profile);
  std::printf("\n");
}

}  // namespace Support
