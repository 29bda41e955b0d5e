// The tracer's coverage report: per source file on the trace stream and in a symbols file, then the total.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracer.h"
#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"
#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"
#include "Kivaform/Diagnostics/QORMfTracerSymbolsTrace.h"

namespace manip = QORMfTraceManip;

namespace {

// Reports how often the trace points of each registered file were entered. TestCoverage clears the
// shared totals, then ReportFile takes a file's counts, writes its line to the trace stream,
// writes the symbols file and adds to the totals. The closing line is computed from these totals.
std::string ValueOr(const char* variable, const char* fallback) {
  const char* value = QORGetEnv(variable);
  return value ? value : fallback;
}

/// Where the symbols files go, read when the library loads.
const std::string kSymbolsRoot = ValueOr("WSROOT", ".");
const std::string kSymbolsFolder = ValueOr("QORMfTracerSymbols", "Symbols");

/// Entries per hundred trace points; a point entered several times counts each time, so it may pass 100.
int Percentage(std::int32_t count, std::int32_t points) {
  // A file without trace points counts as 0 percent; the division below would fail on it.
  if (points == 0) return 0;
  // On 64 bits: a validation run enters its points millions of times.
  return static_cast<int>(static_cast<std::int64_t>(count) * 100 / points);
}

// The limits belong to the lower band: 50 is red, 51 and 90 are yellow, 91 is green. The
// percentage was cut to a whole number before, so 181 entries over 200 points, or 90.5, still
// count as 90.
QORMfTrace::Manipulator BandColour(int percentage) {
  if (percentage <= 50) return manip::red;
  if (percentage <= 90) return manip::yellow;
  return manip::green;
}

/// "[avg=..., var=..., tot=...s]": the mean and the signed deviation of the call times, in seconds.
void WriteTimes(QORMfTrace& trace, std::int32_t count, std::uint32_t time, std::uint32_t squares) {
  // The times arrive in thousandths: 1500 becomes 1.5 seconds. The count must not be zero, which
  // ReportFile checks before calling.
  const double total = time / 1000.0;
  const double average = total / count;
  // The square of the count overflows 32 bits from 46341 entries on.
  const double countSquared = static_cast<double>(count) * static_cast<double>(count);
  const double variance = (squares / 1000.0) / countSquared - average * average;
  // The root is taken of the magnitude and the sign put back, so a negative value gives a number
  // and not NaN: -0.04 becomes -0.2.
  const double deviation = variance < 0 ? -std::sqrt(-variance) : std::sqrt(variance);
  trace << "[avg=" << average << ", var=" << deviation << ", tot=" << total << "s]";
}

std::string SymbolsPath(const std::string& shortName) {
  // The backslash is tried only when the name has no slash. With the fallback folders,
  // src/a/Foo.cpp leads to ./Symbols/Foo.cpp.symbols.
  auto separator = shortName.rfind('/');
  if (separator == std::string::npos) separator = shortName.rfind('\\');
  const std::string base = separator == std::string::npos ? shortName : shortName.substr(separator + 1);
  return kSymbolsRoot + "/" + kSymbolsFolder + "/" + base + ".symbols";
}

void WriteSymbolsFile(QORMfTracerRootTable& file, std::int32_t count, int percentage) {
  // Opening does not create the folder. If it fails, only this file's symbols are skipped, and the
  // report on the trace stream goes on.
  std::FILE* output = std::fopen(SymbolsPath(file.GetName()).c_str(), "w");
  if (!output) return;
  QORMfTracerSymbolsTrace symbols(output);
  const int points = file.GetNumberOfMethods();
  symbols << file.GetName() << ": test coverage " << count << "/" << points << " (" << percentage << "%)"
          << manip::endl;
  for (int index = 0; index < points; ++index) file.PointAt(index)->Dump(symbols);
}

void ReportFile(QORMfTracerRootTable& file, QORMfTracerFileTable& files) {
  int count = 0;
  std::uint32_t time = 0;
  std::uint32_t squares = 0;
  file.GetStats(count, time, squares);
  const int points = file.GetNumberOfMethods();
  const int percentage = Percentage(count, points);
  QORMfTrace& trace = QORMfTrace::trace;
  trace << file.GetName() << ": test coverage " << count << "/" << points << BandColour(percentage);
  // A file that was never entered has no mean time, and working one out would divide by zero.
  if (count != 0) WriteTimes(trace, count, time, squares);
  trace << " (" << percentage << "%)" << manip::endl;
  WriteSymbolsFile(file, count, percentage);
  files.totalCount += count;
  files.totalPoints += points;
}

}  // namespace

void QORMfTracer::TestCoverage() {
  QORMfTracerFileTable& files = QORMfTracerFileTable::Get();
  // The totals live in the shared file table, so without this reset a second report would add to
  // the first.
  files.totalCount = 0;
  files.totalPoints = 0;
  for (int index = 0; index < files.Count(); ++index) ReportFile(*files.At(index), files);
  // Taken from the sums, not from the percentages of the files: 1 of 1 and 1 of 9 give 2 of 10, so
  // 20 percent and not 55.
  const int percentage = Percentage(files.totalCount, files.totalPoints);
  QORMfTrace::trace << manip::endl
                    << manip::endl
                    << " Total : test coverage " << files.totalCount << "/" << files.totalPoints
                    << BandColour(percentage) << " (" << percentage << "%)" << manip::endl
                    << manip::endl;
}

void QORMfTracer::DumpStack() {
  QORMfTrace::trace << manip::endl
                    << manip::blue << "------ Begin DumpStack -------------------------------------------------------"
                    << manip::endl
                    << manip::endl
                    << manip::blue << "------ End DumpStack ---------------------------------------------------------"
                    << manip::endl
                    << manip::endl
                    << manip::endl;
}
