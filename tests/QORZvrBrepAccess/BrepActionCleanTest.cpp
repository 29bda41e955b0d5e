// The MGN18 clean action: its run over a real part, which has no MGN18 error, and over a container whose
// correction reports fillets of every category; the counters, the suspicious fillets and both reports.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/BRepFeatures/QORIZviPrtContClean.h"
#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepActionClean.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A fillet answering as the test scripts it, by the start of its name: "variable", "corner" or another.
class ScriptedFillet : public QORIEdgeFillet {
  QOR_CLASS(ScriptedFillet);

 public:
  // Type 1 puts the fillet in the category reported as VariableRadius. Only the start of the name
  // counts, so a feature renamed "variable<&>" stays a variable fillet.
  HRESULT GetRadiusType(int& type) override {
    type = Name().rfind("variable", 0) == 0 ? 1 : 0;
    return S_OK;
  }
  // The list is left as the caller gave it: a scripted fillet adds no relimiting element.
  HRESULT GetRelimitingElements(QORListValQORBaseUnknown_var& elements) override { return S_OK; }
  // Any count above zero would mean corners; 2 is what leads to the category
  // ConstantRadiusWithBlendCorner for a fillet whose radius is constant.
  HRESULT GetNbBlendCorners(int& count) override {
    count = Name().rfind("corner", 0) == 0 ? 2 : 0;
    return S_OK;
  }
  HRESULT GetObjectsToFillet(QORListValQORBaseUnknown_var& edges) override {
    edges.RemoveAll();
    return S_OK;
  }

 private:
  // The name is read from the feature at each call and not kept, so renaming a fillet can change
  // its answers.
  std::string Name() { return As<QORISpecObject>(Identity())->GetName().ConvertToChar(); }
};

/// What the correction of the scripted container reports.
struct Correction {
  int errors = 0;
  int corrections = 0;
  // The impacted features and the two lists below run in parallel: entry i of each describes the
  // same fillet, so a test that replaces one must replace all three with equal lengths.
  QORListValQORISpecObject_var impacted;
  // A reorientation of -1 marks a reoriented fillet and 1 one left as it was; a closed marker is 1
  // or 0.
  QORRawCollint reorientations, closed;
  // Errors that the check after the correction still finds; 0 lets a verified run succeed.
  int remaining = 0;
  bool raise = false;
};
// The script is shared by the whole file because the clean is reached as an interface of a
// container, and the tests hold no object of it to fill in. SetUp must therefore reset it for each
// test.
Correction script;

/// The clean of a container that reports the scripted correction.
class ScriptedClean : public QORIZviPrtContClean {
  QOR_CLASS(ScriptedClean);

 public:
  // Answers from the script without looking at the sequence. The error count is written first, so
  // that a scripted error still leaves it with the caller.
  void CleanAsMGN18(_SEQUENCE_QORBaseUnknown_ptr&, int* processed, int* inversions, QORListValQORISpecObject_var* list,
                    QORRawCollint* statuses, QORRawCollint* markers) override {
    *processed = script.errors;
    // The raise comes after the first output and before the others, which imitates a correction
    // that breaks off halfway.
    if (script.raise) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {L"clean"});
    *inversions = script.corrections;
    *list = script.impacted;
    *statuses = script.reorientations;
    *markers = script.closed;
  }
  void CheckAsMGN18(_SEQUENCE_QORBaseUnknown_ptr&, int* processed, QORListValQORISpecObject_var* list) override {
    *processed = script.remaining;
    // The list is handed over only when errors remain; otherwise the caller's list is not touched.
    if (script.remaining) *list = script.impacted;
  }
};

}  // namespace

QOR_REGISTER(ScriptedFillet).Kind(2).Extends("ActionCleanFillet").Answers<QORIEdgeFillet>();
// The type name must match the one Scripted() gives its container, or the action would not find
// the clean interface there.
QOR_REGISTER(ScriptedClean).Kind(2).Extends("ActionCleanContainer").Answers<QORIZviPrtContClean>();
// Declares the start-up that Fillet() looks up by name; without it no scripted fillet could be
// instantiated.
QOR_DECLARE_STARTUPS(ActionCleanTests, {"ActionCleanFillet", "", "", "EdgeFillet", {}});

namespace {

/// The action's protected export of one line, for the failures it reports by itself.
class InspectedAction : public QORMfBrepActionClean {
 public:
  using QORMfBrepActionClean::ExportLocalInformation;
  using QORMfBrepActionClean::ResetData;
};

// Turns a report into plain strings, so that a whole report can be compared at once, in order, and
// a mismatch is printed readably.
std::vector<std::string> Lines(const QORListValQORUnicodeString& lines) {
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(line.ConvertToChar());
  return texts;
}

/// A part with its top front edge rounded, and a scripted correction whose impacted features are, in order:
/// a variable fillet (reoriented, closed), the part's own fillet (reoriented), a fillet with corners (not
/// reoriented) and a plain scripted fillet.
class ActionClean : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad is updated before the fillet is defined, since EdgeAt looks for the edge on the
    // pad's result.
    part_.Update();
    fillet_ = part_.Fillet({pad_.EdgeAt({50, 0, 20})}, 5);
    part_.Update();
    // Clears what an earlier test left in the shared script, such as raise or remaining, before
    // the common values go in.
    script = Correction();
    script.errors = 3;
    script.corrections = 2;
    script.impacted = {Fillet(L"variable"), fillet_.Spec(), Fillet(L"corner"), Fillet(L"plain")};
    script.reorientations = {-1, -1, 1, 1};
    script.closed = {1, 0, 0, 1};
  }
  QORIContainer_var PartContainer() const { return As<QORIContainer>(part_.Document()->Container("QORPrtCont")); }
  // Makes a scripted fillet in the real part's container, under the name that decides its
  // category. The scripted container only supplies the clean; the features it reports live in the
  // part.
  QORISpecObject_var Fillet(const wchar_t* name) {
    const auto found =
        FindStartUp(QORISpecObject::InterfaceName(), "ActionCleanFillet", "ActionCleanFillet", PartContainer());
    EXPECT_TRUE(found);
    return found->Instanciate(name, PartContainer(), 0);
  }
  // Makes a container apart from the part, of the type that the scripted clean is registered for.
  QORIContainer_var Scripted() const {
    return As<QORIContainer>(QORMake<QORContainer>("ActionClean", "ActionCleanContainer"));
  }

  Workbench::Part part_;
  Workbench::Feature pad_, fillet_;
  // Records the failure codes with the method that left them, so that a test can tell which
  // refusal it met when the status is just E_FAIL.
  QORBreadcrumbRecorder crumbs_;
};

}  // namespace

TEST_F(ActionClean, APartWithoutMGN18ErrorEndsCleanAndReportsNoFillet) {
  QORMfBrepActionClean action;
  action.SetContainer(PartContainer());
  ASSERT_EQ(action.RunCleanMGN18(), S_OK);
  int errors = -1, corrections = -1, impacted = -1, reoriented = -1;
  action.GetVariousNumbers(errors, corrections, impacted, reoriented);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(impacted, 0);
  EXPECT_EQ(reoriented, 0);
  QORListValQORISpecObject_var features;
  QORRawCollint reorientations, closed, categories;
  // A run that found nothing still makes its result lists, so they are returned empty with S_OK.
  // Before a run the same call fails.
  EXPECT_EQ(action.GetResultingSuspiciousFeatures(features, reorientations, closed, categories), S_OK);
  EXPECT_TRUE(features.IsEmpty());
  QORListValQORUnicodeString lines;
  // An empty second part name leaves out the ComparePart and Part2 attributes, and with no
  // suspicious fillet the block of features is missing too.
  ASSERT_EQ(action.ExportTotalInformation(1, L"Part1.CATPart", L"", lines), S_OK);
  EXPECT_EQ(Lines(lines),
            (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                      "<QORZvrMGN18AdvancedCheck Part1=\"Part1.CATPart\">",
                                      "    <GlobalResultOnPart1 NbMGN18Errors=\"0\" NbEdgeFilletsMGN18Errors=\"0\" "
                                      "NbSuspiciousEdgeFillets=\"0\" NbSuspiciousEdgeFilletsReoriented=\"0\"/>",
                                      "</QORZvrMGN18AdvancedCheck>"}));
}

TEST_F(ActionClean, KeepsTheFilletsOfEachCategoryAndCountsTheReoriented) {
  QORMfBrepActionClean action;
  action.SetContainer(Scripted());
  ASSERT_EQ(action.RunCleanMGN18(), S_OK);
  int errors = 0, corrections = 0, impacted = 0, reoriented = 0;
  action.GetVariousNumbers(errors, corrections, impacted, reoriented);
  // The last number counts the -1 entries over all four impacted fillets, {-1, -1, 1, 1}, which
  // gives 2, whether the fillets are suspicious or not.
  EXPECT_EQ(std::vector<int>({errors, corrections, impacted, reoriented}), std::vector<int>({3, 2, 4, 2}));
  QORListValQORISpecObject_var features;
  QORRawCollint reorientations, closed, categories;
  ASSERT_EQ(action.GetResultingSuspiciousFeatures(features, reorientations, closed, categories), S_OK);
  // The workbench fillet has one radius along whole edges and no corner, and neither has the plain one.
  ASSERT_EQ(features.Size(), 2);
  // Lists count from 1. The variable fillet and the one with corners, impacted features 1 and 3,
  // are kept in their order.
  EXPECT_EQ(features[1], script.impacted[1]);
  EXPECT_EQ(features[2], script.impacted[3]);
  // Category 1 is the variable radius and 3 the constant radius with corners.
  EXPECT_EQ(categories, (QORRawCollint{1, 3}));
  // The flags are filtered along with the features: entries 1 and 3 of {-1, -1, 1, 1} give {-1,
  // 1}, and those of {1, 0, 0, 1} give {1, 0}.
  EXPECT_EQ(reorientations, (QORRawCollint{-1, 1}));
  EXPECT_EQ(closed, (QORRawCollint{1, 0}));
  // A second run needs a reset first.
  EXPECT_EQ(action.RunCleanMGN18(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9005, "QORMfBrepActionClean::RunCleanMGN18"));
}

TEST_F(ActionClean, WritesTheSuspiciousFilletsInTextAndXmlWithTheirFlags) {
  QORMfBrepActionClean action;
  action.SetContainer(Scripted());
  ASSERT_EQ(action.RunCleanMGN18(), S_OK);
  QORListValQORUnicodeString text;
  // Mode 0 writes text and mode 1 XML. The reoriented count is 1 here although the run counted 2,
  // because the report counts only the suspicious fillets, and the part's own reoriented fillet is
  // not one of them.
  ASSERT_EQ(action.ExportTotalInformation(0, L"Part1", L"", text), S_OK);
  // In text mode the block opens and never closes; attributes are set off by blanks.
  EXPECT_EQ(Lines(text),
            (std::vector<std::string>{
                "======> Bilan des features  ",
                " Part1= Part1 ",
                "     NbMGN18Errors= 3  NbEdgeFilletsMGN18Errors= 4  NbSuspiciousEdgeFillets= 2  "
                "NbSuspiciousEdgeFilletsReoriented= 1 ",
                "    <SuspiciousEdgeFillets>",
                "         FeatName= variable  Category= VariableRadius  Reorientation= YES ",
                "         FeatName= corner  Category= ConstantRadiusWithBlendCorner      Reorientation= NO ",
            }));

  // With a second part, its differences and the closed flags: the differing fillet comes first.
  EXPECT_EQ(action.AddSupplementarList({1, 0, 1}), E_FAIL);
  // The list needs one entry for each suspicious fillet. There are two, so three entries are
  // refused.
  EXPECT_TRUE(crumbs_.Has(9205, "QORMfBrepActionClean::AddSupplementarList"));
  // The entries follow the order of the suspicious fillets, so {0, 1} marks the corner fillet as
  // different and the variable one as equal. That gives the count of 1 in the XML below and moves
  // the corner fillet to the front.
  ASSERT_EQ(action.AddSupplementarList({0, 1}), S_OK);
  action.SetAffichageEnSus(1);
  QORListValQORUnicodeString xml;
  ASSERT_EQ(action.ExportTotalInformation(1, L"Part1", L"Part<2>", xml), S_OK);
  EXPECT_EQ(
      Lines(xml),
      (std::vector<std::string>{
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
          "<QORZvrMGN18AdvancedCheck Part1=\"Part1\" ComparePart=\"YES\" Part2=\"Part&lt;2&gt;\">",
          "    <GlobalResultOnPart1 NbMGN18Errors=\"3\" NbEdgeFilletsMGN18Errors=\"4\" "
          "NbSuspiciousEdgeFillets=\"2\" NbSuspiciousEdgeFilletsClosed=\"1\" "
          "NbSuspiciousEdgeFilletsReoriented=\"1\" NbSuspiciousEdgeFilletsWithGeometricalDifferenceWithPart2=\"1\"/>",
          "    <EdgeFilletsToCheckManually>",
          "        <Feature FeatName=\"corner\" Category=\"ConstantRadiusWithBlendCorner    \" "
          "Reorientation=\"NO\" Closed=\"NO\" GeometricalDifferenceWithPart2=\"YES\"/>",
          "        <Feature FeatName=\"variable\" Category=\"VariableRadius\" Reorientation=\"YES\" "
          "Closed=\"YES\" GeometricalDifferenceWithPart2=\"NO\"/>",
          "    </EdgeFilletsToCheckManually>", "</QORZvrMGN18AdvancedCheck>"}));
}

TEST_F(ActionClean, ARenamedFeatureGoesIntoXmlEscaped) {
  script.impacted = {Fillet(L"variable")};
  script.reorientations = {1};
  script.closed = {0};
  // The rename keeps the start "variable", so the fillet is still suspicious and its new name
  // reaches the report.
  script.impacted[1]->SetName(L"variable<&>");
  QORMfBrepActionClean action;
  action.SetContainer(Scripted());
  ASSERT_EQ(action.RunCleanMGN18(), S_OK);
  QORListValQORUnicodeString xml;
  ASSERT_EQ(action.ExportTotalInformation(1, L"A&B", L"", xml), S_OK);
  const auto lines = Lines(xml);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "<QORZvrMGN18AdvancedCheck Part1=\"A&amp;B\">");
  EXPECT_NE(lines[4].find("FeatName=\"variable&lt;&amp;&gt;\""), std::string::npos) << lines[4];
}

// Walks one action through its refusals, from no container to an incomplete report. The code is
// checked each time because the status is the same for all.
TEST_F(ActionClean, RefusesWhatItCannotRunOrReport) {
  const char* run = "QORMfBrepActionClean::RunCleanMGN18";
  InspectedAction action;
  EXPECT_EQ(action.RunCleanMGN18(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9002, run));
  // A container without the clean interface.
  action.SetContainer(As<QORIContainer>(QORMake<QORContainer>("Plain")));
  EXPECT_EQ(action.RunCleanMGN18(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9091, run));
  QORListValQORUnicodeString lines;
  EXPECT_EQ(action.ExportTotalInformation(2, L"P", L"", lines), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9303, "QORMfBrepActionClean::ExportTotalInformation"));
  // Before a successful run the list is refused with 9203, not with the 9205 of a wrong length.
  EXPECT_EQ(action.AddSupplementarList({}), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9203, "QORMfBrepActionClean::AddSupplementarList"));
  QORListValQORISpecObject_var features;
  QORRawCollint reorientations, closed, categories;
  EXPECT_EQ(action.GetResultingSuspiciousFeatures(features, reorientations, closed, categories), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9101, "QORMfBrepActionClean::GetResultingSuspiciousFeatures"));
  // The line starts filled to show that a failed export empties it.
  QORUnicodeString line(L"left over");
  EXPECT_EQ(action.ExportLocalInformation(0, 1, 0, line), E_FAIL);
  EXPECT_TRUE(line.IsEmpty());
  EXPECT_TRUE(crumbs_.Has(9405, "QORMfBrepActionClean::ExportLocalInformation"));

  // Suspicious fillets, a second part and no list of differences: nothing is written.
  action.ResetData();
  action.SetContainer(Scripted());
  ASSERT_EQ(action.RunCleanMGN18(), S_OK);
  // Naming a second part makes the list of differences necessary: without AddSupplementarList the
  // fillets could not be given their difference flag, and the export fails as a whole.
  EXPECT_EQ(action.ExportTotalInformation(1, L"P", L"Q", lines), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9312, "QORMfBrepActionClean::ExportTotalInformation"));
  EXPECT_TRUE(lines.IsEmpty());
  EXPECT_EQ(action.ExportLocalInformation(1, 3, 0, line), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9411, "QORMfBrepActionClean::ExportLocalInformation"));
}

TEST_F(ActionClean, RemainingErrorsAfterTheVerificationFailTheRunAndAreTraced) {
  script.remaining = 2;
  std::ostringstream out;
  // The trace goes to a local stream, so it must be given back before the stream dies. The check
  // in between is an EXPECT, which does not leave the test early and skip that step.
  QORRZLOutput::Redirect(&out);
  QORMfBrepActionClean action;
  action.SetContainer(Scripted());
  // Asks for a second check after the correction. The script answers 2 remaining errors, which
  // fails the run, and hands over all four impacted features, hence the 4 and the "1/4" in the
  // trace.
  action.SetVerificationCheck();
  EXPECT_EQ(action.RunCleanMGN18(), E_FAIL);
  QORRZLOutput::Redirect(nullptr);
  EXPECT_TRUE(crumbs_.Has(9011, "QORMfBrepActionClean::RunCleanMGN18"));
  const std::string trace = out.str();
  EXPECT_NE(trace.find(" ............ QORMfBrepActionClean::RunCleanMGN18 ..... ayayay VerificationCheck\n"
                       "  NbFBRepMoreVerificationCheck= 2\n"
                       "  NbImpactedMoreVerificationCheck= 4\n"
                       "1/4: variable already processed partially\n"),
            std::string::npos)
      << trace;
  // The result lists were not made.
  QORListValQORISpecObject_var features;
  QORRawCollint reorientations, closed, categories;
  EXPECT_EQ(action.GetResultingSuspiciousFeatures(features, reorientations, closed, categories), E_FAIL);
}

TEST_F(ActionClean, AnErrorDuringTheCorrectionIsFlushedAndTheRunFails) {
  script.raise = true;
  QORMfBrepActionClean action;
  action.SetContainer(Scripted());
  // The error does not leave the run: it comes back as E_FAIL with code 9099.
  EXPECT_EQ(action.RunCleanMGN18(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9099, "QORMfBrepActionClean::RunCleanMGN18"));
  // What the correction gave before the error is kept.
  int errors = 0, corrections = -1, impacted = -1, reoriented = -1;
  action.GetVariousNumbers(errors, corrections, impacted, reoriented);
  // The 3 was written before the raise. The other numbers are not checked, since the correction
  // never reached them.
  EXPECT_EQ(errors, 3);
}
