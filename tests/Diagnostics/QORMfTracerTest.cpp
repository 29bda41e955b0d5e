// The profiling tracer: settings, reading of source files, trace lines, filters, profiling, coverage report
// and dumps. The tracer reads its variable once a process: every test runs in a process of its own.

#include "Kivaform/Diagnostics/QORMfTracer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/QORTestFiles.h"
#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Diagnostics/TracedSample.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORTrace.h"
#include "Host/Runtime/QORTraceRegistry.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracerClassFacade.h"
#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"
#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The tracer names a point after its head line and leaves a space behind the brace, so that space
// belongs to the comparison. A changed signature in the sample has to be changed here as well.
const std::string kLeafName = "int TracedSample::Leaf(int value) { ";
const std::string kRecurseName = "int TracedSample::Recurse(int depth, int milliseconds) { ";

using QORTestSupport::Contents;
using QORTestSupport::TempDir;

// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before the path is returned, so the tracer can read the text at once.
std::filesystem::path WriteSource(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

/// Catches what the process-wide trace stream writes, from its creation on.
class CapturedTrace {
 public:
  CapturedTrace() { QORMfTrace::trace.SetOstream(&text_, 0); }
  // The stream is reset before text_ is destroyed, so the process-wide trace never points at a
  // dead buffer. A tracer declared after the capture is destroyed before it and can still write
  // its leave line.
  ~CapturedTrace() { QORMfTrace::trace.ResetOstream(); }
  std::string Text() const { return text_.str(); }
  void Clear() { text_.str(""); }

 private:
  std::ostringstream text_;
};

/// Sets the tracer's variable before anything of the tracer is made; unset for a null value.
void SetTracerVariable(const char* value) { QORSetEnv("QORMfTracer", value); }

// Tests call this after a method of the sample has run, so that the short name can find the table
// of a registered file.
QORMfTracerRootTable* SampleTable() { return QORMfTracerClassFacade::LocateFile("TracedSample.cpp"); }

}  // namespace

// Trace lines.

TEST(TracerEnterMode, WritesTheHeadLineOneMarginDeeperAndNoLeaveLine) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("enter");
  CapturedTrace trace;
  // Sets the starting indent. The point goes one deeper, hence 4 + 1 = 5 spaces before the plus
  // sign below.
  QORMfTrace::trace.Margin(4);

  EXPECT_EQ(TracedSample::Leaf(1), 2);

  EXPECT_EQ(trace.Text(), "     + " + kLeafName + " @" + std::to_string(TracedSample::kLeafLine) + "\n");
  // The margin must come back to 4 even though this mode writes no leave line.
  EXPECT_EQ(QORMfTrace::trace.GetIndent(), 4);
}

TEST(TracerLeaveMode, WritesTheDepthOnLeaveLinesFromDepthTwenty) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("leave");
  CapturedTrace trace;
  // An outer margin of 19 puts the line at 20 spaces but still without a depth, so the outer
  // margin is what counts for the limit, not the column of the line.
  QORMfTrace::trace.Margin(19);
  TracedSample::Leaf(1);
  EXPECT_EQ(trace.Text(), std::string(20, ' ') + "- " + kLeafName + "\n");

  trace.Clear();
  QORMfTrace::trace.Margin(22);
  TracedSample::Leaf(1);
  // The number in brackets is again the outer margin, 22, while the line itself stands at 23
  // spaces.
  EXPECT_EQ(trace.Text(), std::string(23, ' ') + "- " + kLeafName + " <22>\n");
  EXPECT_EQ(QORMfTrace::trace.GetIndent(), 22);
}

TEST(TracerNameFilter, EnablesBothLinesOfTheMatchingPointsOnly) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("Recurse");
  CapturedTrace trace;

  TracedSample::Leaf(1);
  // At depth 0 Recurse neither calls itself nor Spin, so exactly one pair of lines is expected.
  // Leaf, whose name does not hold the filter text, must leave no trace.
  TracedSample::Recurse(0);

  const std::string line = std::to_string(TracedSample::kRecurseLine);
  EXPECT_EQ(trace.Text(), " + " + kRecurseName + " @" + line + "\n - " + kRecurseName + "\n");
}

TEST(TracerPathFilter, EnablesEveryPointOfTheFilesWhosePathHoldsIt) {
  QOR_TEST_IN_OWN_PROCESS();
  // This text occurs in the sample's path but not in that of the file written below, so it can
  // tell the two files apart.
  SetTracerVariable("Diagnostics/TracedSample");
  const auto dir = TempDir("tracer-path-filter");
  const auto other = WriteSource(dir / "Other.cpp", "void Other::Run() {\n  MFTRA();\n}\n");
  CapturedTrace trace;

  TracedSample::Leaf(1);
  // Locating the file is enough to have it read and its points given a mode; none of its code
  // needs to run.
  QORMfTracerRootTable* otherTable = QORMfTracerClassFacade::LocateFile(other.c_str());

  EXPECT_THAT(trace.Text(), HasSubstr("+ " + kLeafName));
  EXPECT_THAT(trace.Text(), HasSubstr("- " + kLeafName));
  // An assertion that stops the test, because the next line dereferences method 0 and an index
  // past the end yields null.
  ASSERT_EQ(otherTable->GetNumberOfMethods(), 1);
  EXPECT_EQ(otherTable->GetMethodAt(0)->GetMode(), QORMfTracer::None);
  for (int index = 0; index < TracedSample::kPoints; ++index)
    EXPECT_EQ(SampleTable()->GetMethodAt(index)->GetMode(), QORMfTracer::EnterAndLeaveLines);
}

TEST(TracerUnset, CountsEntriesButWritesNothing) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  CapturedTrace trace;

  // Runs Recurse at depths 2, 1 and 0, with a Spin at depths 2 and 1: 3 + 2 = 5 entries.
  TracedSample::Recurse(2);

  EXPECT_EQ(trace.Text(), "");
  EXPECT_EQ(SampleTable()->GetCount(), 5) << "three entries of Recurse, two of Spin";
  // The quotation marks are part of the identifier's registered name, so the search text has to
  // carry them.
  QORTrace* identifier = trafind("\"TracedSample\"");
  ASSERT_NE(identifier, nullptr);
  EXPECT_EQ(identifier->Activation(), 0) << "identifiers start inactive";
}

TEST(TracerEmptyValue, GivesNoTracePointAFacade) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("");
  TracedSample::Leaf(1);
  EXPECT_EQ(SampleTable()->GetNumberOfMethods(), 0);
}

TEST(TracerIdentifier, SwitchesTheLinesOfTheFilesPointsAtRunTime) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("enter");
  CapturedTrace trace;
  TracedSample::Leaf(1);
  QORTrace* identifier = trafind("\"TracedSample\"");
  ASSERT_NE(identifier, nullptr);
  EXPECT_STREQ(identifier->Description(), ";  // the sample's points ");

  // Activation() gives access to the stored value itself, so assigning to it switches the lines
  // while the mode of the points stays as it was.
  identifier->Activation() = 0;
  trace.Clear();
  TracedSample::Leaf(1);
  EXPECT_EQ(trace.Text(), "");

  identifier->Activation() = 1;
  TracedSample::Leaf(1);
  EXPECT_THAT(trace.Text(), HasSubstr("+ " + kLeafName));
  // Leaf ran three times, once while the identifier was off. Switching off silences the lines but
  // not the counting.
  EXPECT_EQ(SampleTable()->GetMethodAt(0)->GetCount(), 3);
}

TEST(TracerModeChange, HandsTheContextANewFacadeThatTheTableReaches) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("enter");
  CapturedTrace trace;
  TracedSample::Leaf(1);
  QORMfTracerRootTable* table = SampleTable();
  // Kept to compare with the facade found after the change. It is read again at the end, so a
  // replaced facade has to stay alive.
  QORMfTracerFacade* before = table->GetMethodAt(0);

  table->SetMode(QORMfTracer::EnterAndLeaveLines);
  trace.Clear();
  TracedSample::Leaf(1);

  EXPECT_THAT(trace.Text(), HasSubstr("- " + kLeafName)) << "the new facade keeps the file's identifier";
  QORMfTracerFacade* after = table->GetMethodAt(0);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->GetMode(), QORMfTracer::EnterAndLeaveLines);
  // The new facade starts its own count: the call made before the mode change is not carried over,
  // only the one after it is seen.
  EXPECT_EQ(after->GetCount(), 1);
  EXPECT_EQ(before->GetMode(), QORMfTracer::EnterAndLeaveLines);
}

TEST(TracerUnlistedPoint, CountsUnderTheFileNameAndNeverWrites) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("enter");
  // A source the tracer reads whatever form the build gives the paths of its own sources.
  static const std::string path =
      WriteSource(TempDir("tracer-unlisted") / "Unlisted.cpp", "void Unlisted::Run() {\n  MFTRA();\n}\n").string();
  CapturedTrace trace;
  // The context is handed a pointer into path, which is static as well and made earlier, so it is
  // destroyed later and the pointer holds for the context's whole life.
  static QORMfTracer::FileContext file{path.c_str(), nullptr, nullptr};
  static QORMfTracer::Context context{&file, 100000, nullptr};
  {
    QORMfTracer tracer(context);
    EXPECT_STREQ(tracer.Method(), "Unlisted.cpp");
  }
  // The first tracer has ended with its block. Both go through the same context and therefore
  // share one counter, which now stands at 2.
  QORMfTracer again(context);
  EXPECT_EQ(again.Counter(), 2);
  EXPECT_EQ(trace.Text(), "");
}

// Reading source files.

TEST(TracerSourceReading, FindsThePointsOfEachMacroAndNamesThem) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  const auto dir = TempDir("tracer-reading");
  const std::string longLine(1500, 'x');
  const auto source = WriteSource(dir / "Read.cpp",
                                  "void Reader::First() {\n"  // 1
                                  "  \tMFTRA();\n"            // 2
                                  "  MFTRA_S(this);\n"        // 3
                                  "  MFTRACE();\n"            // 4
                                  "  MFTRA_X();\n"            // 5
                                  "  XYTRA();\n" +            // 6
                                      longLine +
                                      "\n" +            // 7 and 8
                                      "  MFTRA();\n");  // 9
  // A null prefix selects the MF macros. set() reads the source and returns the table, which get()
  // hands out afterwards.
  QORMfTracer::FileContext file{source.c_str(), nullptr, nullptr};
  QORMfTracerRootTable* table = file.set();

  ASSERT_EQ(table->GetNumberOfMethods(), 4);
  const struct {
    int line;
    std::string name;
  } expected[] = {{2, "void Reader::First() { "}, {3, "Read.cpp@3"}, {4, "Read.cpp@4"}, {9, "Read.cpp@9"}};
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(table->GetMethodAt(index)->GetLine(), expected[index].line);
    EXPECT_EQ(table->GetMethodAt(index)->GetName(), expected[index].name);
  }
  EXPECT_NE(trafind("\"MFDefault\""), nullptr) << "a file without identifier line follows MFDefault";
  // Both ends of the range are checked: with four points, index 4 is the first one outside, and a
  // negative index gives null too.
  EXPECT_EQ(table->GetMethodAt(4), nullptr);
  EXPECT_EQ(table->GetMethodAt(-1), nullptr);

  QORMfTracer::FileContext prefixed{source.c_str(), "XY", nullptr};
  ASSERT_EQ(prefixed.set()->GetNumberOfMethods(), 1);
  EXPECT_EQ(prefixed.get()->GetMethodAt(0)->GetLine(), 6);
  EXPECT_STREQ(prefixed.get()->GetPrefix(), "XY");
}

TEST(TracerSourceReading, KeepsTheFirst256Points) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  const auto dir = TempDir("tracer-many");
  std::string text;
  for (int index = 0; index < 300; ++index) text += "MFTRA();\n";
  QORMfTracerRootTable* table = QORMfTracerClassFacade::LocateFile(WriteSource(dir / "Many.cpp", text).c_str());
  EXPECT_EQ(table->GetNumberOfMethods(), 256);
  EXPECT_EQ(table->GetMethodAt(255)->GetLine(), 256);
}

TEST(TracerSourceReading, LooksOnTheDiskRootForBuildTreePaths) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  const auto dir = TempDir("tracer-disk-root");
  // The fallback drops the directory and tries C:\Moved.cpp. Where the backslash is an ordinary
  // character, that is a plain relative file name, so the working directory has to be the one that
  // holds the file.
  std::filesystem::current_path(dir);
  WriteSource(dir / "C:\\Moved.cpp", "MFTRA();\n");
  EXPECT_EQ(QORMfTracerClassFacade::LocateFile("C:\\KVL1\\Moved.cpp")->GetNumberOfMethods(), 1);
}

TEST(TracerSourceReading, LooksInTheDirectoriesOfTheSearchPath) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  const char* root = std::getenv("QOR_TEST_TMP");
  const auto dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "tracer-path";
  // The test runs twice. Without the variable it prepares the directory and starts itself again;
  // with the variable set it skips to the lookup at the end.
  if (!QORGetEnv("QORMfTracerPath")) {
    // The search path is read when the library loads: the check runs in a new process that has it.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteSource(dir / "Searched.cpp", "MFTRA();\nMFTRA();\n");
    // The first directory does not exist, so the search has to go on to the second. The link to
    // the executable is resolved here, because inside the shell it would name the shell. The
    // filter repeats this test's full name and must follow any renaming.
    const std::string command = "QORMfTracerPath=/no/such/dir:" + dir.string() + " " +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=TracerSourceReading.LooksInTheDirectoriesOfTheSearchPath";
    // Zero means that the inner run passed, so a failure in the new process also fails this one.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return;
  }
  EXPECT_EQ(QORMfTracerClassFacade::LocateFile("Searched.cpp")->GetNumberOfMethods(), 2);
}

TEST(TracerSourceReading, WarnsAboutAMissingFileAndItsPointsOnlyCount) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("enter");
  CapturedTrace trace;
  static QORMfTracer::FileContext file{"/no/such/Missing.cpp", nullptr, nullptr};
  static QORMfTracer::Context context{&file, 3, nullptr};
  { QORMfTracer tracer(context); }

  // The comparison covers the whole text: the warning appears, and the point writes no enter line
  // although the mode asks for it.
  EXPECT_EQ(trace.Text(), "*** warning : ");
  EXPECT_EQ(file.get()->GetNumberOfMethods(), 0);
  EXPECT_STREQ(QORMfTracer(context).Method(), "Missing.cpp");
  // One entry comes from the block above, the other from the temporary tracer in the line before.
  EXPECT_EQ(context.get()->GetCount(), 2);
}

// The registry of files.

TEST(TracerFiles, LocateFindsARegisteredFileByItsShortName) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  TracedSample::Leaf(1);
  const int loaded = QORMfTracerClassFacade::GetNumberOfLoadedFiles();
  // Relies on the sample being the file registered last, by the call to Leaf.
  QORMfTracerRootTable* sample = QORMfTracerClassFacade::GetLoadedFileAt(loaded - 1);

  EXPECT_EQ(QORMfTracerClassFacade::LocateFile("TracedSample.cpp"), sample);
  EXPECT_EQ(QORMfTracerClassFacade::GetNumberOfLoadedFiles(), loaded);
  EXPECT_THAT(sample->GetPath().Str(), HasSubstr("Diagnostics/TracedSample.cpp"));
  EXPECT_EQ(QORMfTracerClassFacade::GetLoadedFileAt(loaded), nullptr);
  EXPECT_EQ(QORMfTracerClassFacade::GetLoadedFileAt(-1), nullptr);
}

TEST(TracerFiles, PastTheCapacityANewFileIsTracedButNotRegistered) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  CapturedTrace trace;
  // Files may already be registered at this point, so only the remaining places are filled.
  const int free = QORMfTracerFileTable::kCapacity - QORMfTracerClassFacade::GetNumberOfLoadedFiles();
  for (int index = 0; index < free; ++index)
    QORMfTracerClassFacade::LocateFile(("/no/such/File" + std::to_string(index) + ".cpp").c_str());
  // The made-up files are registered although they cannot be read. Clearing drops what was written
  // for them, so the check below sees the overflow message alone.
  trace.Clear();

  QORMfTracerRootTable* extra = QORMfTracerClassFacade::LocateFile("/no/such/Extra.cpp");

  EXPECT_NE(extra, nullptr);
  EXPECT_THAT(trace.Text(), HasSubstr("***ERROR*** file table overflow \n"));
  EXPECT_EQ(QORMfTracerClassFacade::GetNumberOfLoadedFiles(), QORMfTracerFileTable::kCapacity);
}

// Profiling.

TEST(TracerProfiling, TimesTheOutermostCallOnceAndCountsEveryEntry) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("profiling");
  CapturedTrace trace;

  // Four entries, at depths 3 to 0, with three spins of 15 ms, about 45 ms in total. The lower
  // bound of 40 leaves room for a coarse clock.
  TracedSample::Recurse(3, 15);

  QORMfTracerFacade* recurse = SampleTable()->GetMethodAt(1);
  int count = 0;
  std::uint32_t time = 0;
  std::uint32_t squares = 0;
  recurse->GetStats(count, time, squares);
  EXPECT_EQ(count, 4);
  EXPECT_GE(time, 40u);
  // A sum of squares equals the square of the sum here because there is a single sample;
  // separately timed inner calls would break the equality.
  EXPECT_EQ(squares, time * time) << "one timed call: the nested ones only count";
  EXPECT_EQ(recurse->GetMode(), QORMfTracer::Profiling);
  EXPECT_EQ(trace.Text(), "") << "a timed passage writes nothing";
}

TEST(TracerProfiling, ReportsTheCoverageAtExit) {
  QOR_TEST_IN_OWN_PROCESS();
  // The statement runs in a child process whose error output is matched against the pattern, which
  // is why the trace is sent to std::cerr. No report is asked for, so it has to come from the exit
  // itself.
  EXPECT_EXIT(
      {
        SetTracerVariable("profiling");
        QORMfTrace::trace.SetOstream(&std::cerr, 0);
        TracedSample::Leaf(1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "TracedSample.cpp: test coverage 1/4(.|\n)*Total : test coverage");
}

// The coverage report.

TEST(TracerCoverage, ReportsEachFileAndTheTotalAndWritesSymbolsFiles) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  const auto dir = TempDir("tracer-coverage");
  std::filesystem::current_path(dir);
  // The report writes its symbols files only into a folder that already exists below the working
  // directory.
  std::filesystem::create_directory(dir / "Symbols");
  const auto empty = WriteSource(dir / "Empty.cpp", "int Empty::None() { return 0; }\n");
  CapturedTrace trace;
  TracedSample::Leaf(1);
  TracedSample::Recurse(2);
  TracedSample::Leaf(1);
  QORMfTracerClassFacade::LocateFile(empty.c_str());

  QORMfTracer::TestCoverage();

  // The ratio is entries to points, not points reached: two of Leaf, three of Recurse and two of
  // Spin make 7 over 4 points, or 175%. A file without points gives 0% instead of a division by
  // zero.
  EXPECT_EQ(trace.Text(),
            "TracedSample.cpp: test coverage 7/4[avg=0, var=0, tot=0s] (175%)\n"
            "Empty.cpp: test coverage 0/0 (0%)\n"
            "\n\n Total : test coverage 7/4 (175%)\n\n");
  // The fields are line, name and count. The line numbers are those of the macros in the sample,
  // so moving one means changing this text.
  EXPECT_EQ(Contents(dir / "Symbols" / "TracedSample.cpp.symbols"),
            "TracedSample.cpp: test coverage 7/4 (175%)\n"
            "-;12;" +
                kLeafName +
                ";2\n"
                "-;17;" +
                kRecurseName +
                ";3\n"
                "-;22;void TracedSample::Spin(int milliseconds) { ;2\n"
                "-;29;void TracedSample::DumpObject(const char* label, const QORBaseUnknown* object) { ;0\n");
  EXPECT_EQ(Contents(dir / "Symbols" / "Empty.cpp.symbols"), "Empty.cpp: test coverage 0/0 (0%)\n");
  EXPECT_EQ(QORMfTracerFileTable::Get().totalCount, 7);
  EXPECT_EQ(QORMfTracerFileTable::Get().totalPoints, 4);
}

TEST(TracerCoverage, WritesTheTraceLinesEvenWithoutASymbolsFolder) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  std::filesystem::current_path(TempDir("tracer-no-symbols"));
  CapturedTrace trace;
  TracedSample::Leaf(1);
  QORMfTracer::TestCoverage();
  EXPECT_THAT(trace.Text(), HasSubstr("TracedSample.cpp: test coverage 1/4"));
  EXPECT_FALSE(std::filesystem::exists("Symbols"));
}

TEST(TracerCoverage, ProfiledSymbolsLinesCarryTheTimesAndOnlyForEnteredPoints) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("profiling");
  const auto dir = TempDir("tracer-profiled-symbols");
  std::filesystem::current_path(dir);
  std::filesystem::create_directory(dir / "Symbols");
  CapturedTrace trace;
  TracedSample::Leaf(1);

  QORMfTracer::TestCoverage();

  const std::string symbols = Contents(dir / "Symbols" / "TracedSample.cpp.symbols");
  // A profiled line ends with 32 buckets. One quick call of Leaf leaves them at zero; the times
  // before them vary from run to run and are not compared.
  std::string zeros;
  for (int bucket = 0; bucket < 32; ++bucket) zeros += ";0";
  EXPECT_THAT(symbols, HasSubstr("\n-;12;" + kLeafName + ";1;"));
  EXPECT_THAT(symbols, HasSubstr(zeros + "\n"));
  EXPECT_THAT(symbols, Not(HasSubstr("Recurse"))) << "a point never entered has no line";
}

TEST(TracerCoverage, TheDeviationOfManyEntriesKeepsItsSign) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable("profiling");
  std::filesystem::current_path(TempDir("tracer-many-entries"));
  CapturedTrace trace;
  // With the Spin below this makes 50001 entries. Their square is 2,500,100,001, above the signed
  // 32-bit limit of 2,147,483,647, so a product kept in that type would turn negative.
  for (int index = 0; index < 50000; ++index) TracedSample::Leaf(index);
  // Adds a passage of measurable length, so that the figures do not rest on near-zero times alone.
  TracedSample::Spin(30);

  QORMfTracer::TestCoverage();

  EXPECT_THAT(trace.Text(), HasSubstr("test coverage 50001/4[avg="));
  EXPECT_THAT(trace.Text(), Not(HasSubstr("var=-"))) << "50001 squared does not fit 32 bits";
}

// Dumps.

TEST(TracerDumps, WriteLabelledValuesAndTheStackMarkers) {
  QOR_TEST_IN_OWN_PROCESS();
  SetTracerVariable(nullptr);
  CapturedTrace trace;
  // Without a file context the tracer has no source to look its point up in, yet the labelled
  // values below are still written.
  static QORMfTracer::Context context{nullptr, 1, nullptr};
  QORMfTracer tracer(context);

  tracer.Dump("start");
  tracer.Dump("count", 5);
  tracer.Dump("size", 7ul);
  tracer.Dump("name", "pad");
  tracer.Dump("ratio", 0.5);
  QORHandle<QORError> error = QORMake<QORError>();
  tracer.Dump("error", error.Get());
  // The cast selects the overload for errors. A null error writes nothing, not even its label, so
  // the expected text ends with the markers of the real one.
  tracer.Dump("nothing", static_cast<QORError*>(nullptr));

  EXPECT_EQ(trace.Text(),
            ". start\n. count: 5\n. size: 7\n. name: pad\n. ratio: 0.5\n. error: QORError\n\n"
            "------ Begin DumpStack -------------------------------------------------------\n\n"
            "------ End DumpStack ---------------------------------------------------------\n\n\n");
}

TEST(TracerDumps, AnObjectIsWrittenOnlyWhileBothLinesAreOn) {
  QOR_TEST_IN_OWN_PROCESS();
  // Taken as a name filter, this turns on both lines for the sample's DumpObject, which is the
  // condition for writing an object.
  SetTracerVariable("DumpObject");
  CapturedTrace trace;
  QORHandle<QORError> object = QORMake<QORError>();

  TracedSample::DumpObject("object", object.Get());
  TracedSample::DumpObject("none", nullptr);

  std::ostringstream pointer;
  // The dump shows the low 32 bits of the address, so the expected text cuts the pointer the same
  // way before printing it in hexadecimal.
  pointer << "0x" << std::hex << static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(object.Get()));
  EXPECT_THAT(trace.Text(), HasSubstr(". object: <QORError,QORError> {" + pointer.str() + "}\n"));
  EXPECT_THAT(trace.Text(), HasSubstr(". none:  *** Null Pointer *** \n"));

  trace.Clear();
  static QORMfTracer::Context unnamed{nullptr, 1, nullptr};
  QORMfTracer tracer(unnamed);
  // The cast picks the overload for objects instead of the one for errors. This point has no file
  // and no lines switched on, so the object is left out.
  tracer.Dump("object", static_cast<const QORBaseUnknown*>(object.Get()));
  EXPECT_EQ(trace.Text(), "");
}
