#pragma once
// What the benchmarks of a modelled part, set beside the same shape made by the bare kernel, do alike: the
// idle update, the opening of the saved part, the kernel's rebuilds asked of the program run as a child and
// the child's side of them, and the figures every such part reports.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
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

/// Updating the part when nothing changed.
inline void IdleUpdates(benchmark::State& state, Workbench::Part& part) {
  part.Update();
  for (auto _ : state) {
    const double start = CpuSeconds();
    part.Update();
    state.SetIterationTime(CpuSeconds() - start);
  }
}

/// Opening the saved part and resolving each of its `references`, through the set that holds them, in the
/// CPU time of the whole process and of any child it waits for. The part it was saved from must be closed.
inline void OpenAndResolve(benchmark::State& state, const std::string& path, std::size_t references) {
  for (auto _ : state) try {
      const double start = ProcessCpuSeconds();
      Workbench::Part opened = Workbench::Part::Open(path);
      const Workbench::Feature set = opened.Find("References");
      const auto children = set ? As<QORIDescendants>(set.Spec()) : QORIDescendants_var();
      if (!children) {
        state.SkipWithError("the opened part has no references");
        break;
      }
      std::size_t resolved = 0;
      for (int child = 1; child <= children->GetNumberOfChildren(); ++child)
        resolved += Workbench::Reference(children->GetChildAtPosition(child)).Cells().Size() > 0;
      state.SetIterationTime(ProcessCpuSeconds() - start);
      if (resolved != references) state.SkipWithError("not every reference resolves in the opened part");
    } catch (const QORThrown& thrown) {
      state.SkipWithError(("the opened part fails: " + Said(thrown)).c_str());
      thrown.Flush();
      break;
    }
}

/// Asks children for as many rebuilds of the bare part as the state ran, once freeing each old part and once
/// keeping every step's result, and keeps their seconds as the counters `kernel_s` and `kept_kernel_s`;
/// false, with the state's error, when either fails.
inline bool KernelRebuilds(benchmark::State& state) {
  const std::string rebuilds = std::to_string(state.iterations());
  const double bare = SecondsOfChild("--rebuild-kernel=" + rebuilds);
  const double kept = SecondsOfChild("--rebuild-kept-kernel=" + rebuilds);
  if (bare < 0 || kept < 0) {
    state.SkipWithError("the kernel's rebuilds fail");
    return false;
  }
  state.counters["kernel_s"] = bare;
  state.counters["kept_kernel_s"] = kept;
  return true;
}

/// The child's side, when the program was run as one: `--memory=<side>` answers what `memory` does with the
/// side, `--rebuild-kernel=<count>` and `--rebuild-kept-kernel=<count>` print the seconds of one of that many
/// bare rebuilds, freeing or keeping each step's result. -1 when the arguments ask for none of them.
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
  return -1;
}

/// The figures of a part's rebuild, from the runs of the benchmarks RebuildAgainstKernel (with its counters
/// `kernel_s`, `kept_kernel_s` and `inside_kernel_s`), LastEdit, IdleUpdate and OpenAndResolve, and of the
/// memory the children `--memory=modeler` and `--memory=kernel` say.
inline std::vector<Figure> PartFigures(const FigureReporter& reporter) {
  const double rebuild = reporter.Seconds("RebuildAgainstKernel");
  const double inside = reporter.Seconds("RebuildAgainstKernel.inside_kernel_s");
  const bool counted = QORKernelClock::On() && inside > 0;
  return {
      {"rebuild_vs_kernel", rebuild, reporter.Seconds("RebuildAgainstKernel.kernel_s"), "s"},
      {"rebuild_vs_kept_kernel", rebuild, reporter.Seconds("RebuildAgainstKernel.kept_kernel_s"), "s"},
      {"modeller_share", counted ? rebuild - inside : -1, rebuild, "s"},
      {"last_edit_vs_rebuild", reporter.Seconds("LastEdit"), rebuild, "s"},
      {"idle_update_vs_rebuild", reporter.Seconds("IdleUpdate"), rebuild, "s"},
      {"open_vs_rebuild", reporter.Seconds("OpenAndResolve"), rebuild, "s"},
      {"memory_vs_kernel", static_cast<double>(MemoryOfChild("modeler")), static_cast<double>(MemoryOfChild("kernel")),
       "kB"},
  };
}

}  // namespace Support
