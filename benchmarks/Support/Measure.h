#pragma once
// What the benchmarks that set the modeler beside the bare kernel measure alike: the CPU time of a thread or
// of a whole process with its children, a run of the program itself as a child that says what it measured,
// the memory of this process, and the figures, each a ratio of two things measured in the same run, kept
// from the benchmark's runs and printed at the end one `name value` a line.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Host/Runtime/QORError.h"

namespace Support {

/// The CPU time of this thread, in seconds: on a shared machine, what a step costs without the time it
/// waits for a processor.
inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// The CPU time of this process and of the children it waited for, in seconds: everything a step makes the
/// machine do, whichever thread or process does it.
inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
  };
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec) + seconds(children.ru_utime) +
         seconds(children.ru_stime);
}

/// What this program, run again as `program <argument>`, prints; empty when the child fails.
inline std::string SaidByChild(const std::string& argument) {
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

/// The average that a child run as `program <argument>` says, or a negative number when it fails.
inline double SecondsOfChild(const std::string& argument) {
  const std::string said = SaidByChild(argument);
  return said.empty() ? -1 : std::strtod(said.c_str(), nullptr);
}

/// A line of this process's status, such as its resident memory ("VmRSS") or its peak ("VmHWM"), in kilobytes.
inline long StatusKilobytes(const char* field) {
  const std::string prefix = std::string(field) + ":";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  return -1;
}

/// What a child run as `program --memory=<side>` says its growth was, in kilobytes.
inline long MemoryOfChild(const char* side) {
  const std::string said = SaidByChild(std::string("--memory=") + side);
  return said.empty() ? -1 : std::strtol(said.c_str(), nullptr, 10);
}

/// What a thrown error says, and where it was thrown from.
inline std::string Said(const QORThrown& thrown) {
  const QORError* error = thrown.Get();
  if (!error) return "an empty error";
  return std::string(error->GetMessageText().ConvertToChar()) + " (" + error->GetSourceFileName() + ":" +
         std::to_string(error->GetSourceLineNumber()) + ")";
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

/// A figure: its two sides as measured in each round, so that each round's ratio compares two things
/// measured minutes apart at most, while the machine ran at the same speed.
struct Figure {
  const char* name;
  std::vector<double> measured, against;
  const char* unit;
};

/// The median of the values, the mean of the middle two when they are even in number.
inline double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The ratio of each round's two sides, or none when a round misses either side.
inline std::vector<double> RatiosOf(const Figure& figure) {
  std::vector<double> ratios;
  if (figure.measured.empty() || figure.measured.size() != figure.against.size()) return {};
  for (std::size_t round = 0; round < figure.measured.size(); ++round) {
    if (figure.measured[round] < 0 || figure.against[round] <= 0) return {};
    ratios.push_back(figure.measured[round] / figure.against[round]);
  }
  return ratios;
}

/// The kernel's memory manager, as the kernel reads it from the environment when it starts: both sides run
/// with the same, since the kernel's child inherits the environment.
inline std::string KernelMemoryManager() {
  const char* setting = std::getenv("MMGT_OPT");
  const std::string value = setting ? setting : "0";
  if (value == "1") return "the kernel's pooled manager (MMGT_OPT=1)";
  if (value == "2") return "a scalable allocator (MMGT_OPT=2)";
  return "the system's allocator (MMGT_OPT=" + value + ")";
}

/// A table of each figure's two sides (their medians over the rounds) and of the median, lowest and highest
/// of its rounds' ratios; a figure that misses a side in any round has no ratio.
inline void PrintTable(std::span<const Figure> figures) {
  std::printf("%-30s %14s %14s %6s %10s %10s %10s\n", "figure", "measured", "against", "rounds", "ratio", "lowest",
              "highest");
  for (const Figure& figure : figures) {
    const std::vector<double> ratios = RatiosOf(figure);
    std::printf("%-30s %14.6g %14.6g %6zu", figure.name, Median(figure.measured), Median(figure.against),
                figure.measured.size());
    if (ratios.empty())
      std::printf(" %10s %10s %10s %s\n", "-", "-", "-", figure.unit);
    else
      std::printf(" %10.4g %10.4g %10.4g %s\n", Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                  *std::max_element(ratios.begin(), ratios.end()), figure.unit);
  }
}

/// The figures: their table, then each figure's median ratio a line. A figure that misses a side in any round
/// is printed as unmeasured.
inline void PrintFigures(std::span<const Figure> figures) {
  PrintTable(figures);
  std::printf("\n");
  for (const Figure& figure : figures) {
    const std::vector<double> ratios = RatiosOf(figure);
    if (ratios.empty())
      std::printf("%s unmeasured\n", figure.name);
    else
      std::printf("%s %.4g\n", figure.name, Median(ratios));
  }
}

}  // namespace Support
