// The report files of a validation run and its check-results tables, on real features of a part document.

#include "Kivaform/Diagnostics/QORMfFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/QORTestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Workbench/Builder/Part.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Declares the type and the start-up behind the features of these tests; Make looks for ReportPad
// by name and has nothing to instantiate without them.
QOR_DECLARE_LATE_TYPES(ReportTests, {"MechanicalFeature", "QORSpecObject"});
QOR_DECLARE_STARTUPS(ReportTests, {"ReportPad", "", "", "MechanicalFeature", {}});

namespace {

using QORTestSupport::Contents;
using QORTestSupport::TempDir;

/// A validation run on one part document: the run's object, its part directory, and features to list.
class ValidationRun : public ::testing::Test {
 protected:
  // The directory is named after the test, which keeps the files of different tests apart. It is
  // not given to the run here, because running without a part directory is a case of its own;
  // tests that want files call SetPartDir.
  void SetUp() override {
    dir_ = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    partDir_ = dir_.string();
    // The run is one shared instance. The fixture takes it over and has to delete it, or the next
    // test would find its modes and tables still set.
    run_ = QORMfFile::GetMfFile(1);
    QORDocumentServices::New("QORPart", document_);
  }
  // The run goes first, while the document that its table and naming context refer to is still
  // open. A test that deletes the run itself must set run_ to null, which makes the delete here do
  // nothing.
  void TearDown() override {
    delete run_;
    QORDocumentServices::Close(document_);
  }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  // Finds the start-up and instantiates it under the given name in the same container, so the
  // feature can be found again through the document.
  QORISpecObject_var Make(const char* name) {
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", "ReportPad", "ReportPad", Container());
    return startUp->Instanciate(QORUnicodeString(name), Container(), 0);
  }
  /// A row for the feature, with its cells. The feature is up to date, so that the update cell stands.
  void AddRow(const QORISpecObject_var& feature, int specs, int naming, int journal, int update, int stability) {
    // Needed because WriteCheckResultsArray may overwrite the update cell of a feature that is out
    // of date; the value given here would then be lost.
    feature->SetUpToDate(1);
    // The number has to be set first, since it creates the row; the other columns are ignored for
    // a feature without one.
    run_->SetFeatureInTab(feature, QORMfFile::Number, feature->GetUniqueIdentifier());
    run_->SetFeatureInTab(feature, QORMfFile::Specs, specs);
    run_->SetFeatureInTab(feature, QORMfFile::Naming, naming);
    run_->SetFeatureInTab(feature, QORMfFile::Journal, journal);
    run_->SetFeatureInTab(feature, QORMfFile::Update, update);
    run_->SetFeatureInTab(feature, QORMfFile::Stability, stability);
  }
  // Turns on the specification, validity and stability checks together and leaves only the choice
  // between web pages (1) and plain text (0) to the test.
  void AllModes(unsigned char webPage) {
    run_->SetWebPageMode(webPage);
    run_->SetSpecsMode(1);
    run_->SetValidMode(1);
    run_->SetStabMode(1);
  }
  // Passes an empty part container, so no feature is listed by itself and the table starts with 0
  // rows; the document still provides the naming context that later turns feature numbers into
  // names.
  int StartTable() {
    std::ostringstream unused;
    return run_->InitCheckResultsArray(unused, QORIPrtContainer_var(), document_.Get(), 0, 1, 0);
  }

  std::filesystem::path dir_;
  std::string partDir_;
  // Owned by the fixture, even though GetMfFile gives the same pointer to every caller.
  QORMfFile* run_ = nullptr;
  QORDocument_var document_;
};

}  // namespace

// The instance and its modes.

TEST(ValidationRunInstance, IsMadeOnDemandOnceAndForgottenWhenDeleted) {
  // With 0 the call only asks for the instance; with 1 it makes one if there is none.
  EXPECT_EQ(QORMfFile::GetMfFile(0), nullptr);
  QORMfFile* run = QORMfFile::GetMfFile(1);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(QORMfFile::GetMfFile(1), run);
  EXPECT_EQ(QORMfFile::GetMfFile(0), run);
  EXPECT_EQ(QORMfFile::GetMfFile(0)->GetPartDir(), QORUnicodeString(""));
  delete run;
  // Deleting the run also clears the shared pointer, so nobody is handed the dead object.
  EXPECT_EQ(QORMfFile::GetMfFile(0), nullptr);
}

// Any other value is ignored and the mode keeps what it had.
TEST_F(ValidationRun, IntegerModesTakeOnlyZeroAndOne) {
  EXPECT_EQ(run_->GetValidMode(), 0);
  // The order matters, as each value meets the state left by the one before: 1 switches on, 2 and
  // -1 leave it at 1, 0 switches off and 7 leaves it at 0.
  for (const auto& [value, expected] : {std::pair{1, 1}, {2, 1}, {-1, 1}, {0, 0}, {7, 0}}) {
    run_->SetValidMode(value);
    EXPECT_EQ(run_->GetValidMode(), expected) << value;
  }
  run_->SetWebPageMode(1);
  EXPECT_EQ(run_->IsOnAWebPage(), 1);
  run_->SetPartDir(partDir_.c_str());
  // A null directory leaves the earlier one in place, as the check below shows.
  run_->SetPartDir(nullptr);
  EXPECT_EQ(run_->GetPartDir(), QORUnicodeString(partDir_.c_str()));
}

// The report files of a part.

TEST_F(ValidationRun, TextReportsGetTheirHeadsAndTheTraceWritesIntoTheNamingFile) {
  // The directory must be known before the files are asked for, otherwise none is made.
  run_->SetPartDir(partDir_.c_str());
  run_->SetFilesForValidOutput();
  // From SetFilesForValidOutput until the files are closed, the shared trace writes into the
  // naming file, so this line ends up between its head and its tail.
  QORMfTrace::trace << "scope 4 checked" << QORMfTraceManip::endl;

  EXPECT_EQ(run_->GetVerdictFile(), nullptr) << "the journal files are closed once made";
  std::ostream* verdict = nullptr;
  std::ostream* details = nullptr;
  // The flags start as the opposite of what is expected, so both are seen to be written by the
  // call.
  bool first = true;
  bool second = false;
  // Opens the two journal files again for adding: the line written below lands after the head made
  // earlier, which is still there.
  run_->GetJournalCheckFiles(verdict, details, first, second);
  ASSERT_NE(verdict, nullptr);
  ASSERT_NE(details, nullptr);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  *verdict << "Pad.1 KO" << std::endl;
  // Writes the closing lines and closes the files, so the contents can only be compared after it.
  run_->CloseCheckOutputFiles();

  // The journal files begin with the BODY tag even as plain text, while the naming file does not.
  EXPECT_EQ(Contents(dir_ / "CheckJournalVerdict.txt"),
            "<BODY bgcolor='#FCBD6A'>\n Journal check status.\nPad.1 KO\n\n End of the journal check status.\n");
  EXPECT_EQ(Contents(dir_ / "CheckJournalMoreInformation.txt"),
            "<BODY bgcolor='#FCBD6A'>\n Journal check errors and warnings.\n\n End of the journal check errors and "
            "warnings.\n");
  EXPECT_EQ(Contents(dir_ / "CheckNaming.txt"),
            " Naming check errors and warnings.\n\nscope 4 checked\n\n End of the scopes check.\n");
}

// In web page mode the same files get the ending html and closing tags. The journal files are not
// reopened by the test here, yet they still get their tails on closing.
TEST_F(ValidationRun, WebReportsEndAsPagesAndTheTraceGoesBackToItsChannel) {
  run_->SetWebPageMode(1);
  run_->SetPartDir(partDir_.c_str());
  run_->SetFilesForValidOutput();
  run_->CloseCheckOutputFiles();

  EXPECT_EQ(Contents(dir_ / "CheckJournalVerdict.html"),
            "<BODY bgcolor='#FCBD6A'>\n Journal check status.\n<br>\n\n End of the journal check status.\n"
            "</body>\n</html>\n");
  EXPECT_EQ(Contents(dir_ / "CheckNaming.html"),
            "<HTML>\n<HEAD>\n<TITLE> Validation batch: Report for naming check</TITLE>\n</HEAD><BODY "
            "bgcolor='#FFE575'>\n Naming check errors and warnings.<br>\n<br>\n<br>\n End of the scopes check.<br>\n"
            "</body>\n</html>\n");
  EXPECT_THAT(Contents(dir_ / "CheckJournalMoreInformation.html"), EndsWith("</body>\n</html>\n"));

  // The trace prints through this channel when no file is attached, so catching the channel's
  // output shows where the text goes once the files are closed.
  QORTrace* channel = static_cast<QORMfGlobalTrace&>(QORMfTrace::trace).Channel();
  std::string printed;
  channel->RedirectOutput(&printed);
  QORMfTrace::trace.Activate();
  QORMfTrace::trace << "after the part" << QORMfTraceManip::endl;
  // The channel outlives the test and must let go of the local string before that string is
  // destroyed.
  channel->RedirectOutput(nullptr);
  EXPECT_EQ(printed, "after the part\n");
}

TEST_F(ValidationRun, WithoutAPartDirectoryNoFileIsMade) {
  std::ostringstream trace;
  // Lends the trace a local stream to catch the message; the reset below has to come before the
  // stream goes out of scope.
  QORMfTrace::trace.SetOstream(&trace, 0);
  run_->SetFilesForValidOutput();
  QORMfTrace::trace.ResetOstream();
  EXPECT_EQ(trace.str(), "\n++++ -o option is not valuated => no output file for journal check ...\n");

  std::ofstream compare;
  // Without a directory the stream is left closed and no error is returned, so a caller has to
  // check is_open before relying on it.
  run_->SetCompareFile(compare);
  EXPECT_FALSE(compare.is_open());
  QORUnicodeString name(L"Summary.txt");
  std::ofstream summary;
  run_->SetPartSummaryFile(name, summary);
  EXPECT_FALSE(summary.is_open());
  ::testing::internal::CaptureStdout();
  std::ofstream other;
  // Unlike SetFilesForValidOutput, OpenFile reports the missing directory on standard output and
  // not through the trace, hence the capture.
  run_->OpenFile(&name, other);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "pbm: pas de fichier de sortie..\n");
  // The run was never told about dir_, so nothing may appear there.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The caller owns these streams, and the run opens them; the file name is partly or wholly the
// run's choice.
TEST_F(ValidationRun, CallerStreamsOpenUnderTheirFixedNames) {
  run_->SetWebPageMode(1);
  run_->SetPartDir(partDir_.c_str());
  run_->SetTraceDir(partDir_.c_str());

  QORUnicodeString name(L"Anything.txt");
  std::ofstream summary;
  // The name is an input that is overwritten: Anything.txt comes back as PartSummary.html, the
  // name the links of the run table point to.
  run_->SetPartSummaryFile(name, summary);
  EXPECT_EQ(name, QORUnicodeString(L"PartSummary.html"));
  EXPECT_TRUE(summary.is_open());

  std::ofstream compare;
  run_->SetCompareFile(compare);
  compare << "Pad.1 same" << std::endl;
  // Takes no argument, so the run remembers the stream from SetCompareFile. The stream must
  // therefore stay alive until this call, which writes the page's end and closes it.
  run_->CloseCompareFile();
  EXPECT_FALSE(compare.is_open());
  EXPECT_EQ(Contents(dir_ / "CheckStability.html"),
            " \n<HTML>\n<HEAD>\n<TITLE> Validation batch: Comparison between after and before update</TITLE>\n"
            "</HEAD><BODY bgcolor='#E0E0FF'>\nPad.1 same\n</body>\n</html>\n");

  // A base name without extension: the call adds .html and .txt itself and opens both files, even
  // in web page mode.
  QORUnicodeString run(L"Run");
  std::ofstream html;
  std::ofstream text;
  run_->SetCheckSummaryFile(run, html, text);
  EXPECT_TRUE(html.is_open());
  EXPECT_TRUE(text.is_open());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Run.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Run.html"));

  QORUnicodeString notes(L"Notes.txt");
  std::ofstream other;
  // Here the name is used as given, and web page mode does not change its extension.
  run_->OpenFile(&notes, other);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Notes.txt"));
}

// The shared trace outlives the run, so the destructor has to detach it from the naming file;
// otherwise the next message would go to a stream that no longer exists.
TEST_F(ValidationRun, DeletedWhileTheNamingFileIsOpenTheTraceLetsGoOfIt) {
  run_->SetPartDir(partDir_.c_str());
  run_->SetFilesForValidOutput();
  delete run_;
  // Keeps TearDown from deleting the run a second time.
  run_ = nullptr;

  QORTrace* channel = static_cast<QORMfGlobalTrace&>(QORMfTrace::trace).Channel();
  std::string printed;
  channel->RedirectOutput(&printed);
  QORMfTrace::trace.Activate();
  QORMfTrace::trace << "still writing" << QORMfTraceManip::endl;
  channel->RedirectOutput(nullptr);
  EXPECT_EQ(printed, "still writing\n");
}

// Features in the reports.

TEST_F(ValidationRun, FeaturesAreListedByNameAndCheckedInModeOne) {
  const QORISpecObject_var pad = Make("Pad.1");
  EXPECT_EQ(QORMfFile::GetFeatureName(pad), QORUnicodeString(L"Pad.1"));
  // A null feature gives an empty name and no failure, so callers can print the result directly.
  EXPECT_EQ(QORMfFile::GetFeatureName(QORISpecObject_var()), QORUnicodeString(L""));
  // Mode 1 takes the feature; modes 0 and 2 do not.
  EXPECT_EQ(run_->FeatureMustBeChecked(pad, 1), 1);
  EXPECT_EQ(run_->FeatureMustBeChecked(pad, 0), 0);
  EXPECT_EQ(run_->FeatureMustBeChecked(pad, 2), 0);
  QORUnicodeString catalog(L"unchanged");
  // The 0 means that nothing was read, and the caller's string keeps its old value.
  EXPECT_EQ(run_->ReadFeatureCatalog(QORISpecObject_var(), catalog), 0);
  EXPECT_EQ(catalog, QORUnicodeString(L"unchanged"));
}

// The feature table.

TEST_F(ValidationRun, TheTableStartsFromTheDocumentAndTakesRowsAndCells) {
  // InitCheckResultsArray returns 0 when it succeeds and 1 when the document gives no naming
  // context.
  EXPECT_EQ(StartTable(), 0) << "the document's feature container is the naming context";
  EXPECT_TRUE(run_->GetNamingContext());
  EXPECT_EQ(run_->GetRowCount(), 0);
  const QORISpecObject_var pad = Make("Pad.1");
  const QORISpecObject_var other = Make("Pad.2");

  // Only the Number column creates a row, so this value is dropped and has to be set again below
  // once the row exists.
  run_->SetFeatureInTab(pad, QORMfFile::Naming, 1);
  EXPECT_EQ(run_->GetRowCount(), 0) << "a cell of a feature without row is not set";
  run_->SetFeatureInTab(pad, QORMfFile::Number, pad->GetUniqueIdentifier());
  // Setting the number of the same feature twice must not add a second row.
  run_->SetFeatureInTab(pad, QORMfFile::Number, pad->GetUniqueIdentifier());
  run_->SetFeatureInTab(pad, QORMfFile::Naming, 1);

  EXPECT_EQ(run_->GetRowCount(), 1);
  // Rows count from 1, and -1 means that the feature has no row.
  EXPECT_EQ(run_->SearchFeatureInTab(pad), 1);
  EXPECT_EQ(run_->SearchFeatureInTab(other), -1);
  EXPECT_EQ(run_->GetCell(1, QORMfFile::Naming), 1);
  // A new row starts with -1 in each check column, which stands for a check without a result and
  // not for a failure.
  for (const auto column : {QORMfFile::Specs, QORMfFile::Journal, QORMfFile::Update, QORMfFile::Stability})
    EXPECT_EQ(run_->GetCell(1, column), -1);

  std::ostringstream unused;
  EXPECT_EQ(run_->InitCheckResultsArray(unused, QORIPrtContainer_var(), nullptr, 1, 1, 11), 0);
  EXPECT_EQ(run_->GetRowCount(), 0) << "a new part replaces the table";
}

// Uses a real solid instead of prepared rows, so the table is filled by the run itself from the
// part's geometrical elements.
TEST(ValidationRunOfAPart, TheTableListsTheGeometricalElementsToCheckAndWhichAreToUpdate) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto container = As<QORIPrtContainer>(part.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(container);
  // There is no fixture here, so the pointer must delete the shared run. It is declared after the
  // part and is therefore destroyed before it.
  const std::unique_ptr<QORMfFile> run(QORMfFile::GetMfFile(1));
  std::ostringstream unused;
  /// The rows whose update cell holds `value`, and whether every feature of a row is up to date.
  const auto rowsWith = [&](int value) {
    int rows = 0;
    for (int row = 1; row <= run->GetRowCount(); ++row) {
      // The number cell is the key back to the feature, looked up in the naming context.
      const auto feature = QORSpecFindByNumber(run->GetNamingContext().Get(), run->GetCell(row, QORMfFile::Number));
      EXPECT_TRUE(feature);
      for (const auto column : {QORMfFile::Specs, QORMfFile::Naming, QORMfFile::Journal, QORMfFile::Stability})
        EXPECT_EQ(run->GetCell(row, column), -1);
      if (run->GetCell(row, QORMfFile::Update) == value) ++rows;
    }
    return rows;
  };

  ASSERT_EQ(run->InitCheckResultsArray(unused, container, part.Document().Get(), 0, 1, 0), 0);
  const int checked = run->GetRowCount();
  // Without this, the comparisons of row counts below would also hold for an empty table.
  ASSERT_GT(checked, 0);
  EXPECT_EQ(rowsWith(-1), checked) << "all are up to date";
  // The forced update marks each row with 0, the same value that an element waiting for an update
  // gets, although nothing in the part has changed.
  run->InitCheckResultsArray(unused, container, part.Document().Get(), 1, 1, 0);
  EXPECT_EQ(rowsWith(0), checked) << "an update is forced";

  // A pocket not built yet adds elements that are to update.
  part.Pocket(part.NewSketch(part.LastShape().FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
  // Deliberately without part.Update(): the old elements keep -1 and only the added ones get 0, so
  // the rows with 0 equal the growth of the table.
  run->InitCheckResultsArray(unused, container, part.Document().Get(), 0, 1, 0);
  EXPECT_GT(run->GetRowCount(), checked);
  EXPECT_EQ(rowsWith(0), run->GetRowCount() - checked);
  run->InitCheckResultsArray(unused, container, part.Document().Get(), 0, 0, 0);
  EXPECT_EQ(run->GetRowCount(), 0) << "mode 0 checks nothing";
}

// A missing naming context is reported by the result 1, not by a null pointer or a crash.
TEST_F(ValidationRun, ADocumentWithoutFeatureContainerGivesNoNamingContext) {
  QORDocument_var other;
  QORDocumentServices::New("QORPlain", other);
  std::ostringstream unused;
  EXPECT_EQ(run_->InitCheckResultsArray(unused, QORIPrtContainer_var(), other.Get(), 0, 1, 0), 1);
  // The fixture closes only its own document.
  QORDocumentServices::Close(other);
}

TEST_F(ValidationRun, AnEmptyTableWritesAllVerdictsOkAndTheHeader) {
  AllModes(1);
  StartTable();
  std::ostringstream summary;
  // The counters start at 9, so a sum of 0 at the end shows that they were set and not merely left
  // alone. The update counter stays out of that sum.
  int specs = 9, naming = 9, journal = 9, update = 0, stability = 9;

  EXPECT_EQ(run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1), 0);

  // With no rows each of the four verdicts is OK, and the table is still opened and closed
  // properly around its header.
  EXPECT_EQ(summary.str(),
            "<br>\n<br>\n"
            "  <FONT COLOR='#FFCC00'>The status of the check on specifications is: OK.</FONT><br>\n"
            "  <FONT COLOR='#FF9900'>The naming check status is OK.</FONT><br>\n"
            "  <FONT COLOR='#FF4000'>The journal check status is OK.</FONT><br>\n"
            "  <FONT COLOR='#8040A0'>The stability status is OK.</FONT><br>\n"
            "<br>\n  The version of QORZvrVerifyUpdate is: LumoR28.<br>\n"
            "<br>\n<TABLE BORDER=10 ALIGN='center'>\n"
            "<CAPTION ALIGN=MIDDLE> <I>Part <B>Bracket</B> Check Results </I> </CAPTION>\n"
            "<TH bgcolor='#99CC00'>Feature Name</TH>\n"
            "<TH bgcolor='#FFFF99'><A HREF='CheckSpecifications.html'>Specs Check</A></TH>\n"
            "<TH bgcolor='#FFCC00'><A HREF='CheckNaming.html'>Naming Check</A></TH>\n"
            "<TH bgcolor='#FF9900'><A HREF='CheckJournalMoreInformation.html'>Journal Check</A></TH>\n"
            "<TH bgcolor='#CC6099'>Update Check</TH>\n"
            "<TH bgcolor='#CC99FF'><A HREF='CheckStability.html'> Stability Check</A></TH>\n"
            "</TR>\n</TABLE>\n");
  EXPECT_EQ(specs + naming + journal + stability, 0);
}

// The checks are looked at in a fixed order and the first failure decides: 2 for naming, 3 for
// journal, 5 for stability, and 0 when nothing failed.
TEST_F(ValidationRun, TheResultCodeNamesTheFirstFailingCheck) {
  AllModes(0);
  StartTable();
  const QORISpecObject_var pad = Make("Pad.1");
  const QORISpecObject_var hole = Make("Pad.2");
  // The columns do not share one meaning: 1 is a failure for naming, but in the stability column 0
  // is the failure and 1 is the pass. This row therefore fails both.
  AddRow(pad, 0, 1, 0, 0, 0);
  AddRow(hole, 0, 0, 0, 0, 0);
  std::ostringstream summary;
  int specs = 0, naming = 0, journal = 0, update = 0, stability = 0;
  // Stability fails in both rows as well, but naming comes earlier, so the code is 2. The counters
  // still show each failure.
  EXPECT_EQ(run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1), 2);
  EXPECT_EQ(naming, 1);
  EXPECT_EQ(stability, 2) << "0 is the failure of the stability column";

  run_->SetFeatureInTab(pad, QORMfFile::Naming, 0);
  run_->SetFeatureInTab(hole, QORMfFile::Journal, 1);
  EXPECT_EQ(run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1), 3);
  run_->SetFeatureInTab(hole, QORMfFile::Journal, 0);
  // Naming and journal are repaired by now, which leaves the two stability cells at 0 to decide
  // the result.
  EXPECT_EQ(run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1), 5);
  run_->SetFeatureInTab(pad, QORMfFile::Stability, 1);
  run_->SetFeatureInTab(hole, QORMfFile::Stability, 1);
  EXPECT_EQ(run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1), 0);
}

// A row whose update cell is 0 is listed only if its stability cell is 0 too. The other rows here
// appear with their results, and a -1 leaves its column blank.
TEST_F(ValidationRun, TheTextSummaryListsTheFeaturesThatPassedOrFailedTheUpdateOrStability) {
  AllModes(0);
  StartTable();
  // The failed naming check does not show in the list, which has columns only for specifications,
  // update and stability.
  AddRow(Make("Pad.1"), 0, 1, 0, -1, 1);
  AddRow(Make("Pad.2"), 0, 0, 0, 1, 1);
  // Update 0 prints as OK and stability 0 as KO, so the same number reads differently in the two
  // columns.
  AddRow(Make("Pad.3"), -1, 0, 0, 0, 0);
  // Left out of the list, with update 0 and stability 1, but its failed specification check is
  // still counted: that is the 1 expected for specs at the end.
  AddRow(Make("Pad.4"), 1, 0, 0, 0, 1);
  AddRow(Make("A name longer than sixteen"), -1, 0, 0, 0, 2);
  // No feature has this number in the naming context, so the row is printed with the number and a
  // note instead of a name.
  run_->SetFeatureInTab(Make("Pad.6"), QORMfFile::Number, 999);
  std::ostringstream summary;
  int specs = 0, naming = 0, journal = 0, update = 0, stability = 0;

  run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 0);

  const std::string blanks(29, ' ');
  EXPECT_EQ(summary.str(),
            "\n"
            "\n  The status of the check on specifications is: KO. The results are in the file: \n\n"
            "  CheckSpecifications.txt\n"
            "  _ The naming check results are in the file CheckNaming.txt.\n"
            "  _ The comparison results are in the file CheckStability.txt.\n"
            "  _ The version of QORZvrVerifyUpdate is: LumoR28.\n"
            "\n\n  + Part Bracket.QORPart check results : \n\n"
            "--->  Feature Name   <--> Specs Check <--> Update Status <--> Update Stability <--- \n\n"
            "---> Pad.1           <-->      OK     <-->               <-->      OK" +
                blanks +
                "         <--- \n"
                "---> Pad.2           <-->      OK     <-->      KO      <-->      OK" +
                blanks +
                "          <--- \n"
                "---> Pad.3           <-->             <-->      OK       <--->      KO" +
                blanks +
                "          <--- \n"
                "--->  # 999          <-->             <-->               <-->        "
                "  (feature name not found...)         <--- \n");
  EXPECT_EQ(specs, 1);
}

// Feature and part names go into HTML, so their special characters must be replaced: Pad<1> & co
// becomes Pad&lt;1&gt; &amp; co.
TEST_F(ValidationRun, TheWebSummaryEscapesNamesAndLinksFailedCells) {
  AllModes(1);
  StartTable();
  const QORISpecObject_var pad = Make("Pad<1> & co");
  // Stability 2 is neither pass nor failure and prints as W, with a link like a failed cell.
  AddRow(pad, 1, 1, 1, 1, 2);
  run_->SetFeatureInTab(Make("Pad.2"), QORMfFile::Number, 999);
  std::ostringstream summary;
  int specs = 0, naming = 0, journal = 0, update = 0, stability = 0;

  run_->WriteCheckResultsArray(summary, 0, "Bracket <v2>", specs, naming, journal, update, stability, 1);

  // The naming and stability links jump to the feature's number, while the specification link uses
  // the address of its implementation. Both differ between runs, so the expected text is put
  // together here.
  const std::string number = std::to_string(pad->GetUniqueIdentifier());
  std::ostringstream pointer;
  pointer << static_cast<const void*>(pad->GetImpl(1));
  const std::string page = summary.str();
  EXPECT_THAT(page, HasSubstr("<I>Part <B>Bracket &lt;v2&gt;</B> Check Results"));
  EXPECT_THAT(page,
              HasSubstr("<TR>\n<TD ALIGN=MIDDLE bgcolor='#99CC00'><FONT COLOR=BLUE>Pad&lt;1&gt; &amp; co"
                        "</FONT></TD>\n"
                        "<TD ALIGN=MIDDLE bgcolor='#FFFF99'><FONT COLOR=RED><B><A HREF='CheckSpecifications.html#" +
                        pointer.str() +
                        "'>KO</A></B></FONT></TD>\n"
                        "<TD ALIGN=MIDDLE bgcolor='#FFCC00'><FONT COLOR=RED><B><A HREF='CheckNaming.html#" +
                        number +
                        "'>KO</A></B></FONT></TD>\n"
                        "<TD ALIGN=MIDDLE bgcolor='#FF9900'><FONT COLOR=RED><B><A "
                        "HREF='CheckJournalMoreInformation.html#0'>KO</A></B></FONT></TD>\n"
                        "<TD ALIGN=MIDDLE bgcolor='#CC6099'><FONT COLOR='#FFCC00'>KO</FONT></TD>\n"
                        "<TD ALIGN=MIDDLE bgcolor='#CC99FF'><FONT COLOR=RED><B><A HREF='CheckStability.html#" +
                        number + "'>W </A></B></FONT></TD>\n</TR>\n"));
  // In a page the unknown number is hidden behind a question mark; only the development stage,
  // switched on below, shows it as # 999.
  EXPECT_THAT(page, HasSubstr("<FONT COLOR=BLUE> ?  (feature name not found...)</FONT>"));
  EXPECT_THAT(page, HasSubstr("<TD ALIGN=MIDDLE bgcolor='#FFFF99'> -</TD>"));
  EXPECT_THAT(page, EndsWith("</TABLE>\n"));
  EXPECT_THAT(page,
              HasSubstr("The naming check status is KO. The results are in the file <B><A HREF='CheckNaming.html'>"));

  QORSetDevelopmentStage(1);
  std::ostringstream staged;
  run_->WriteCheckResultsArray(staged, 0, "Bracket", specs, naming, journal, update, stability, 1);
  // The stage is a global setting and is put back before the check, so that later tests see the
  // usual output.
  QORSetDevelopmentStage(0);
  EXPECT_THAT(staged.str(), HasSubstr("<FONT COLOR=BLUE> # 999  (feature name not found...)</FONT>"));
}

// Writing the results first brings the update column up to date from the features themselves, so a
// table can change just by being printed.
TEST_F(ValidationRun, ActiveFeaturesWithAnUpdateErrorFailTheUpdate) {
  AllModes(0);
  StartTable();
  const QORISpecObject_var failed = Make("Pad.1");
  const QORISpecObject_var inactive = Make("Pad.2");
  const QORISpecObject_var sound = Make("Pad.3");
  // All three start with the update cell at -1, so any other value afterwards was put there by the
  // writing.
  for (const auto& feature : {failed, inactive, sound}) AddRow(feature, 0, 0, 0, -1, 1);
  As<QORIUpdateError>(failed)->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
  As<QORIUpdateError>(inactive)->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
  inactive->Activate(0);
  // AddRow marked the feature as up to date, so this must come after it. Being inactive, the
  // feature is treated as waiting for an update and its error is not counted.
  inactive->SetUpToDate(0);
  std::ostringstream summary;
  int specs = 0, naming = 0, journal = 0, update = 0, stability = 0;

  run_->WriteCheckResultsArray(summary, 0, "Bracket", specs, naming, journal, update, stability, 1);

  EXPECT_EQ(update, 1);
  // The cell itself is changed from -1 to 1, not only the printed text.
  EXPECT_EQ(run_->GetCell(1, QORMfFile::Update), 1);
  EXPECT_EQ(run_->GetCell(2, QORMfFile::Update), 0) << "inactive and out of date";
  EXPECT_EQ(run_->GetCell(3, QORMfFile::Update), -1);
  EXPECT_THAT(summary.str(), HasSubstr("---> Pad.1           <-->      OK     <-->      KO      <-->      OK"));
}

// The part table of the run.

TEST_F(ValidationRun, TheRunTableCountsFailuresPerPart) {
  AllModes(1);
  int specs = 150, naming = 0, journal = -1, update = 2, stability = 3;
  run_->SetPartInTab(QORUnicodeString(L"Bracket & Co"), specs, naming, journal, update, stability);
  // Longer than the name column of the text table, which cuts it to 39 characters; the page and
  // the output path keep all 50.
  const std::string longName(50, 'x');
  int none = -1, zero = 0, odd = -5;
  // Takes the remaining cases: -1, 0 and -5 print as a dash, OK and a question mark.
  run_->SetPartInTab(QORUnicodeString(longName.c_str()), none, zero, odd, zero, zero);
  std::ostringstream html;
  std::ostringstream text;

  EXPECT_EQ(run_->WriteGlobalResultsArray(html, text), 0);

  EXPECT_EQ(html.str(),
            "<TABLE BORDER=10 ALIGN='center'>\n"
            "<CAPTION ALIGN=MIDDLE> <I>Global Check Results </I></CAPTION>\n<TR>\n"
            "<TH bgcolor='#99CC00'>Part Name</TH>\n<TH bgcolor='#FFFF99'>Specs Check</TH>\n"
            "<TH bgcolor='#FFCC00'>Naming Check</TH>\n<TH bgcolor='#FF9900'>Journal Check</A></TH>\n"
            "<TH bgcolor='#CC6099'>Update Check</TH>\n<TH bgcolor='#CC99FF'>Stability Check</TH>\n</TR>\n"
            "<TR>\n<TD ALIGN=MIDDLE bgcolor='#99CC00'><FONT COLOR=BLUE><A HREF='Bracket &amp; Co/PartSummary.html'>"
            "Bracket &amp; Co</A></FONT></TD>\n"
            "<TD ALIGN=MIDDLE bgcolor='#FFFF99'><FONT COLOR=RED><B>150 error(s)</B></FONT></TD>\n"
            "<TD ALIGN=MIDDLE bgcolor='#FFCC00'><B>OK</B></TD>\n"
            "<TD ALIGN=MIDDLE bgcolor='#FF9900'><FONT COLOR=RED><B> - error(s)</B></FONT></TD>\n"
            "<TD ALIGN=MIDDLE bgcolor='#CC6099'><FONT COLOR=RED><B>2 error(s)</B></FONT></TD>\n"
            "<TD ALIGN=MIDDLE bgcolor='#CC99FF'><FONT COLOR=RED><B>3         error(s)</B></FONT></TD>\n</TR>\n"
            "<TR>\n<TD ALIGN=MIDDLE bgcolor='#99CC00'><FONT COLOR=BLUE><A HREF='" +
                longName + "/PartSummary.html'>" + longName +
                "</A></FONT></TD>\n"
                "<TD ALIGN=MIDDLE bgcolor='#FFFF99'><FONT COLOR=RED><B> - error(s)</B></FONT></TD>\n"
                "<TD ALIGN=MIDDLE bgcolor='#FFCC00'><B>OK</B></TD>\n"
                "<TD ALIGN=MIDDLE bgcolor='#FF9900'><FONT COLOR=RED><B>?  error(s)</B></FONT></TD>\n"
                "<TD ALIGN=MIDDLE bgcolor='#CC6099'><B>OK</B></TD>\n"
                "<TD ALIGN=MIDDLE bgcolor='#CC99FF'><B>OK</B></TD>\n</TR>\n</TABLE>\n");
  // The text table writes the path of the part's page with a backslash, where the link in the page
  // uses a slash.
  EXPECT_EQ(text.str(),
            "\n\n  + Global check results : \n\n"
            "--->              Part Name                 <--> Specs <--> Naming <--> Journal <--> Update <--> "
            "Stability <--> Output <--- \n\n"
            "---> Bracket & Co                           <-->   150  <-->   OK   <-->    -    <-->   2   <-->    "
            "3             <--> Bracket & Co\\PartSummary.html\n"
            "---> " +
                longName.substr(0, 39) + "<-->    -  <-->   OK   <-->   ?     <-->   OK   <-->    OK     <--> " +
                longName + "\\PartSummary.html\n");
}

// No mode is switched on, so the Specs, Naming and Journal columns are missing altogether, whereas
// stability stays and shows its -1 as a dash.
TEST_F(ValidationRun, TheTextRunTableLeavesOutTheChecksNotRun) {
  int specs = -1, naming = -1, journal = -1, update = 0, stability = -1;
  run_->SetPartInTab(QORUnicodeString(L"Bracket"), specs, naming, journal, update, stability);
  std::ostringstream html;
  std::ostringstream text;
  run_->WriteGlobalResultsArray(html, text);
  // The page's closing tag is written even when web page mode is off and no table was opened.
  EXPECT_EQ(html.str(), "</TABLE>\n");
  EXPECT_EQ(text.str(),
            "\n\n  + Global check results : \n\n"
            "--->              Part Name                 <--> Update <--> Stability <--- \n\n"
            "---> Bracket                                <-->   OK   <-->     -     <--- \n");
}

// The specification mode brings all five check columns, the validity mode alone drops Specs, and
// with neither only Update and Stability remain. Web page mode adds the Output column to each of
// these.
TEST_F(ValidationRun, TheTextRunTableHasAColumnForEachCheckRunAndInPagesAnOutput) {
  const std::string head = "--->              Part Name                 <--> ";
  // One letter and 38 blanks make 39 characters, the width to which names are filled or cut.
  const std::string field = "P" + std::string(38, ' ');
  // Header and line are kept side by side, since two separate methods write them and both must
  // choose the same columns.
  const struct {
    unsigned char web, specs, valid;
    std::string header, line;
  } cases[] = {
      {1, 1, 0, head + "Specs <--> Naming <--> Journal <--> Update <--> Stability <--> Output <--- ",
       "<-->   S  <-->   N   <-->   J    <-->   U   <-->    T     <--> P\\PartSummary.html"},
      {0, 1, 0, head + "Specs <--> Naming <--> Journal <--> Update <--> Stability <--- ",
       "<-->   S  <-->   N    <-->   J    <-->   U   <-->    T     <--- "},
      {1, 0, 1, head + "Naming <--> Journal <--> Update <--> Stability <--> Output <--- ",
       "<-->   N   <-->   J    <-->   U   <-->    T     <--> P\\PartSummary.html"},
      {0, 0, 1, head + "Naming <--> Journal <--> Update <--> Stability <--- ",
       "<-->   N    <-->   J    <-->   U   <-->    T     <--- "},
      {1, 0, 0, head + "Update <--> Stability <--> Output <--- ", "<-->   U   <-->    T     <--> P\\PartSummary.html"},
      {0, 0, 0, head + "Update <--> Stability <--- ", "<-->   U   <-->    T     <--- "},
  };
  for (const auto& each : cases) {
    // All three modes are set on each pass, because the run keeps them from the case before.
    run_->SetWebPageMode(each.web);
    run_->SetSpecsMode(each.specs);
    run_->SetValidMode(each.valid);
    std::ostringstream header, line;
    run_->DumpGlobalArrayHeaderInTxt(header);
    // A different letter for each check shows which value landed in which column, so a swapped
    // pair would be noticed.
    char specs[] = "S", naming[] = "N", journal[] = "J", update[] = "U", stability[] = "T";
    run_->DumpGlobalArrayLineInTxt(line, QORUnicodeString(L"P"), specs, naming, journal, update, stability);
    EXPECT_EQ(header.str(), "\n\n  + Global check results : \n\n" + each.header + "\n\n");
    EXPECT_EQ(line.str(), "---> " + field + each.line + "\n");
  }
}
