// The MGN18 check and clean of a part container's intersection edges: the rule digits from the switches,
// what is skipped, the counts, the lists of visible features with their statuses and markers, the upgrade
// of the edges in clean mode and the breadcrumbs that report it all.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <deque>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORIZviPrtContClean.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrPrtCont/QORZviPrtContCleanExt.h"

namespace {

/// An edge feature that answers the comparison as the test scripts it, and records what it is asked.
class ScriptedIntersectionEdge : public QORIMfPrivIntersectionEdge {
  QOR_CLASS(ScriptedIntersectionEdge);

 public:
  // The defaults describe a successful comparison with status 0, so a script names only what
  // differs: {S_OK, 1, 0} leaves raise false, and {S_OK, 1, 0, true} makes the call throw. The
  // order of the fields matters, because the tests fill them by position.
  struct Answer {
    HRESULT result = S_OK;
    int status = 0;
    int marker = 0;
    bool raise = false;
  };
  // Plays the script front to back, one answer a call. Once the script is used up it falls back to
  // a default Answer, whose status 0 the tests treat as outside the rule, so a surplus call does
  // not count as a processed edge.
  HRESULT CompareOrientationBodyWireVersusEdges(int mode, int rule, int& status, int& second, int* marker) override {
    // Recorded before the answer is played, so a call that raises still shows up in modes and
    // rules, and empty vectors prove that the edge was not asked at all.
    modes.push_back(mode);
    rules.push_back(rule);
    const Answer answer = answers.empty() ? Answer{} : answers.front();
    if (!answers.empty()) answers.pop_front();
    // Raised after the answer has left the queue but before an output is written, so the caller's
    // status and marker stay as they were.
    if (answer.raise) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, L"wire");
    // Written even when the scripted result is a failure. That lets a test pair E_FAIL with status
    // -1 and show that the result code counts, not the status left behind.
    status = answer.status;
    second = 0;
    // The marker is an optional output, so a null pointer is accepted.
    if (marker) *marker = answer.marker;
    return answer.result;
  }
  HRESULT GetIntersectionEdgeType(int&) override { return E_FAIL; }
  // Logs the upgrade instead of doing it. The tests read the pairs to see which edges were
  // upgraded, how often and with what arguments.
  HRESULT SetIntersEdgeVersion(int version, int flag) override {
    versions.push_back({version, flag});
    return S_OK;
  }
  // Keeps the option together with the status as it came in, and hands the status back unchanged.
  HRESULT ManagePropertyMGN18(int option, int& status) override {
    properties.push_back({option, status});
    return S_OK;
  }
  // What the clean does not ask of the edge.
  HRESULT SetIntersectionResolveMode(unsigned, const QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetIntersectionResolveMode(int&, QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT SetTangentPropagationMode(unsigned) override { return E_NOTIMPL; }
  HRESULT GetTangentPropagationMode(unsigned&) override { return E_NOTIMPL; }
  HRESULT SetFirstOperands(const QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetFirstOperands(QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  HRESULT SetSecondOperands(const QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetSecondOperands(QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  HRESULT GetIntersectionEdgeInit(QORIZviUseMfBRep_var&) override { return E_NOTIMPL; }
  HRESULT GetEdgesOriented(QORListPtrQORCell&, QORRawCollint&, const QORIZviMechanicalFeature_var&) override {
    return E_NOTIMPL;
  }
  int IsIntersectionSameResult(const QORIMfIntersectionEdge_var&, const QORIZviMechanicalFeature_var&) override {
    return 0;
  }
  HRESULT GetEdgesAllInit(int, QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  HRESULT IsContinueC1(int&) override { return E_NOTIMPL; }
  HRESULT IsNotSemantic(int&) override { return E_NOTIMPL; }
  HRESULT IsNotPropagated(int&) override { return E_NOTIMPL; }
  HRESULT GetFunctionalKind(int&) override { return E_NOTIMPL; }
  HRESULT GetIntersEdgeVersion(int&) override { return E_NOTIMPL; }
  HRESULT GetVersion(int&) override { return E_NOTIMPL; }
  HRESULT GetStandardCells(QORListValQORBaseUnknown_var&, QORRawCollint&) override { return E_NOTIMPL; }
  HRESULT SetFeatureResInit(unsigned) override { return E_NOTIMPL; }
  HRESULT SetInfoInit(int, int) override { return E_NOTIMPL; }
  HRESULT SetLocationsInit(const QORListValQORBrpLocation_var&) override { return E_NOTIMPL; }
  HRESULT GetFeatureResInit(unsigned&) override { return E_NOTIMPL; }
  HRESULT GetInfoInit(int&, int&) override { return E_NOTIMPL; }
  HRESULT GetLocationsInit(QORListValQORBrpLocation_var&) override { return E_NOTIMPL; }
  int InitDirectos(unsigned const&, unsigned const&, double const&, int const&, unsigned const&,
                   QORListValQORISpecObject_var const&, QORListValQORISpecObject_var const&, QORBaseUnknown_var const&,
                   QORListValQORISpecObject_var const&, QORISpecObject_var const&) override {
    return 0;
  }
  HRESULT GetDirectSickBody(QORBody_var&) override { return E_NOTIMPL; }
  HRESULT ManagePropertyOneSemanticOrientation(int, int&) override { return E_NOTIMPL; }
  HRESULT ManagePropertyOneSCFactor(int, int&) override { return E_NOTIMPL; }
  HRESULT GetCumulatedCorrectingOrientation(int&, const QORIBRepAccess_var&) override { return E_NOTIMPL; }
  HRESULT ManagePropertyOneSemanticConvexity(int, int&) override { return E_NOTIMPL; }
  HRESULT GetEdgesOrientedV2(QORListPtrQORCell&, QORRawCollint&) override { return E_NOTIMPL; }
  HRESULT ComputeEdgesOrientedV2(QORListPtrQORCell&, QORRawCollint&, const QORISpecObject_var&) override {
    return E_NOTIMPL;
  }
  HRESULT SetIntersectionResolveMode(unsigned, const QORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetIntersectionResolveMode(int&, QORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT SetFirstOperands(const QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  HRESULT GetFirstOperands(QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT SetSecondOperands(const QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  HRESULT GetSecondOperands(QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetIntersectionEdgeInit(QORIMfBRep_var&) override { return E_NOTIMPL; }
  HRESULT GetEdgesAllInit(int, QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetIntersectionEdgesOriented(QORListPtrQORCell&, QORRawCollint&, const QORISpecObject_var&) override {
    return E_NOTIMPL;
  }
  int IsIntersectionSameResult(const QORIMfIntersectionEdge_var&, const QORISpecObject_var&) override { return 0; }

  // A queue, because the comparison consumes it from the front; the vectors below only grow, in
  // the order of the calls.
  std::deque<Answer> answers;
  std::vector<int> modes;
  std::vector<int> rules;
  std::vector<std::pair<int, int>> versions;
  std::vector<std::pair<int, int>> properties;
};

}  // namespace

// Hangs the scripted object on the MfREDGE start-up, so a feature made from it answers
// QORIMfPrivIntersectionEdge with this class. Edge() below depends on that to reach the script.
QOR_REGISTER(ScriptedIntersectionEdge).Kind(4).Extends(MfREDGE).Answers<QORIMfPrivIntersectionEdge>();

namespace {

constexpr const char* kText = "QORZviPrtContCleanExt::CleanCheckAsMGN18";
// The two "Effectif" breadcrumbs carry a count as -10000 times its value, so two processed edges
// are expected as -20000. This one counts edges, the next one visible features.
constexpr const char* kProcessedText = "QORZviPrtContCleanExt::CleanCheckAsMGN18 IntersEdge Effectif";
constexpr const char* kImpactedText = "QORZviPrtContCleanExt::CleanCheckAsMGN18 ImpactedFeatures Effectif";

class PrtContClean : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  // The fixture's members outlive this call, so the handles in kept_ are released after the
  // document has been closed.
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORIZviPrtContClean_var Clean() { return As<QORIZviPrtContClean>(Container()); }

  // Instantiates a start-up in the part container. An unknown name fails the test through EXPECT
  // and gives a null handle, but the test runs on, so callers get no other signal.
  QORISpecObject_var Make(const char* startUp) {
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    const QORISpecObject_var made = found ? found->Instanciate(L"brep", Container(), 0) : QORISpecObject_var();
    // The sequences passed to the clean hold bare pointers and the tests hold plain references, so
    // a handle is kept here for the length of the test.
    if (made) kept_.push_back(made);
    return made;
  }
  /// A B-rep edge feature whose comparison answers these in turn.
  ScriptedIntersectionEdge& Edge(std::initializer_list<ScriptedIntersectionEdge::Answer> answers) {
    const QORISpecObject_var edge = Make(MfREDGE);
    EXPECT_TRUE(As<QORIMfBRepPriv>(edge));
    // The result of the cast is dereferenced at once, so the precondition is that the registration
    // above supplied the object behind this interface.
    auto& scripted = *dynamic_cast<ScriptedIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
    // Replaces the whole script, so the first comparison of this edge gets the first answer of the
    // list.
    scripted.answers.assign(answers);
    return scripted;
  }
  // Gives a pointer without ownership, fit for a sequence entry; kept_ is what holds the feature
  // meanwhile.
  static QORBaseUnknown* Entry(ScriptedIntersectionEdge& edge) { return As<QORISpecObject>(&edge).Get(); }
  // The feature under which an edge is expected in the clean's list. Two edges may share one, so
  // tests compare against this and not against the edge itself.
  static QORISpecObject_var Visible(ScriptedIntersectionEdge& edge) {
    return QORMfProceduralServices::GetVisibleFeature(As<QORISpecObject>(&edge), 1);
  }

  QORDocument_var document_;
  std::vector<QORISpecObject_var> kept_;
};

}  // namespace

// d0 is the units digit and d3 the thousands digit. For 1234 that gives d0 = 4 and d3 = 1, while
// Rule() is made of the three lower digits, 234. A positive rule wins even when the first switch
// is 0, as the row with 51234 shows.
TEST(PrtContCleanRule, DigitsComeFromTheTwoSwitches) {
  struct Case {
    int processEdgeFillet, mayUseRule, d0, d3, rule;
  };
  const Case cases[] = {
      {1, 0, 2, 0, 112},      // both unset
      {2, 0, 2, 1, 112},      // fillet edges processed with the property
      {0, 0, 0, 0, 0},        // nothing processed
      {3, 0, 0, 0, 0},        // an unknown value processes nothing either
      {1, 1234, 4, 1, 234},   // the rule's own digits replace the derived ones
      {0, 51234, 4, 1, 234},  // only its four lowest digits count
      {2, -5, 2, 1, 112},     // a negative rule is ignored
  };
  // The messages print both switches, since the line number alone would not tell which row failed.
  for (const Case& c : cases) {
    const auto digits = QORZviPrtContCleanExt::DigitsOf(c.processEdgeFillet, c.mayUseRule);
    EXPECT_EQ(digits.d0, c.d0) << c.processEdgeFillet << " " << c.mayUseRule;
    EXPECT_EQ(digits.d3, c.d3) << c.processEdgeFillet << " " << c.mayUseRule;
    // Rule() leaves d3 out: the first two rows differ in d3, 0 against 1, and still both give 112.
    EXPECT_EQ(digits.Rule(), c.rule) << c.processEdgeFillet << " " << c.mayUseRule;
  }
}

TEST_F(PrtContClean, SkipsWhatIsNoIntersectionEdgeAndEdgesOutsideTheRule) {
  ASSERT_TRUE(Clean());
  const QORISpecObject_var face = Make(MfRSUR);
  // Succeeds with status 0, which rule 112 does not take; the marker 1 must not be enough to get
  // it listed.
  auto& outside = Edge({{S_OK, 0, 1}});
  // Status -1 would count if the call succeeded, as the next test shows, so here the failed result
  // alone has to keep the edge out.
  auto& failing = Edge({{E_FAIL, -1, 1}});
  // The null entry and the face come first, so the two edges behind them are reached only if the
  // loop passes over both instead of stopping.
  _SEQUENCE_QORBaseUnknown_ptr features{nullptr, face.Get(), Entry(outside), Entry(failing)};
  QORListValQORISpecObject_var list;
  // Starts at -1 so that the 0 expected below must have been written by the check.
  int processed = -1;
  QORBreadcrumbRecorder recorder;
  Clean()->CheckAsMGN18(features, &processed, &list);
  EXPECT_EQ(processed, 0);
  EXPECT_EQ(list.Size(), 0);
  // With nothing processed the counts are not reported as zero; no breadcrumb is left at all.
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
  EXPECT_TRUE(failing.versions.empty());
}

TEST_F(PrtContClean, CheckCountsAndListsEdgesOfStatusOneOrMinusOneUnderRule112) {
  auto& agreeing = Edge({{S_OK, 1, 0}});
  auto& impacted = Edge({{S_OK, -1, 1}});
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(agreeing), Entry(impacted)};
  QORListValQORISpecObject_var list;
  int processed = 0;
  QORBreadcrumbRecorder recorder;
  Clean()->CheckAsMGN18(features, &processed, &list);
  EXPECT_EQ(processed, 2);
  // A check asks the comparison with mode 0; the clean test below expects mode 1 for the same
  // call.
  EXPECT_EQ(agreeing.modes, std::vector<int>{0});
  // With both switches at their defaults the digits give 112, the first row of the rule table
  // above.
  EXPECT_EQ(agreeing.rules, std::vector<int>{112});
  // Each visible feature once, in order of first meeting.
  QORListValQORISpecObject_var expected;
  // Built with the same first-meeting rule the check follows. If both edges share a visible
  // feature the list has one entry, otherwise two, and the test holds either way.
  for (auto* edge : {&agreeing, &impacted})
    if (expected.Locate(Visible(*edge)) == 0) expected.Append(Visible(*edge));
  EXPECT_EQ(list, expected);
  // A check changes no edge and inverts nothing.
  EXPECT_TRUE(impacted.versions.empty() && impacted.properties.empty());
  // Two processed edges give -20000 whatever their visible features are, while the impacted count
  // below follows the length of the list.
  EXPECT_TRUE(recorder.Has(-20000, kProcessedText));
  EXPECT_TRUE(recorder.Has(-10000 * expected.Size(), kImpactedText));
  // These three codes report lists that do not fit together, so a regular run must leave none of
  // them.
  EXPECT_EQ(recorder.Count(9051) + recorder.Count(9052) + recorder.Count(9054), 0);
}

TEST_F(PrtContClean, CleanUpgradesEachProcessedEdgeAndMergesTheMarkersOfOneFeature) {
  // One edge with two answers, because it stands twice in the sequence: the first time with marker
  // 0, the second time with marker 1.
  auto& edge = Edge({{S_OK, 1, 0}, {S_OK, 1, 1}});
  auto& outside = Edge({{S_OK, 2, 1}});
  // The edge of status 2 stands between the two entries, which shows that skipping it does not end
  // the loop.
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(edge), Entry(outside), Entry(edge)};
  QORListValQORISpecObject_var list;
  QORRawCollint statuses, markers;
  int processed = 0, inversions = -1;
  QORBreadcrumbRecorder recorder;
  Clean()->CleanAsMGN18(features, &processed, &inversions, &list, &statuses, &markers);
  // Counts processed entries and not distinct edges, so the repeated edge counts twice.
  EXPECT_EQ(processed, 2);
  EXPECT_EQ(inversions, 0);
  EXPECT_EQ(edge.modes, (std::vector<int>{1, 1}));
  const std::pair<int, int> correcting{MfIE_MGN18_CorrectingNumeroIEVersion, 1};
  // The upgrade goes with each processed entry, so the repeated edge gets it twice with the same
  // arguments.
  EXPECT_EQ(edge.versions, (std::vector<std::pair<int, int>>{correcting, correcting}));
  EXPECT_TRUE(outside.versions.empty());
  ASSERT_EQ(list.Size(), 1);
  // The list is indexed from 1, so this is its single entry.
  EXPECT_EQ(list[1], Visible(edge));
  EXPECT_EQ(statuses, (QORRawCollint{1}));
  // The second meeting adds no entry but raises the marker kept from the first: 0, then 1, gives
  // 1.
  EXPECT_EQ(markers, (QORRawCollint{1}));
  EXPECT_TRUE(recorder.Has(-20000, kProcessedText));
  EXPECT_TRUE(recorder.Has(-10000, kImpactedText));
}

TEST_F(PrtContClean, CleanWithoutTheIntegerListsLeavesTheFeatureListEmpty) {
  auto& edge = Edge({{S_OK, 1, 1}});
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(edge)};
  QORListValQORISpecObject_var list;
  QORRawCollint statuses;
  int processed = 0, inversions = 0;
  // The null markers list is the point here: the feature list is filled only along with both
  // integer lists, so the statuses passed in stay empty too.
  Clean()->CleanAsMGN18(features, &processed, &inversions, &list, &statuses, nullptr);
  EXPECT_EQ(processed, 1);
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(statuses.Size(), 0);
  // The missing list affects the reporting alone; the edge is still counted and upgraded.
  EXPECT_EQ(edge.versions.size(), 1u);
}

TEST_F(PrtContClean, ListsThatDisagreeWithTheFeatureListAreReported) {
  auto& edge = Edge({{S_OK, 1, 0}});
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(edge)};
  // The lists held an entry already, a -1 that no edge was counted for, and no marker for it.
  QORListValQORISpecObject_var list{Make(MfRSUR)};
  QORRawCollint statuses{-1}, markers;
  int processed = 0, inversions = 0;
  QORBreadcrumbRecorder recorder;
  Clean()->CleanAsMGN18(features, &processed, &inversions, &list, &statuses, &markers);
  EXPECT_EQ(processed, 1);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_EQ(statuses, (QORRawCollint{-1, 1}));
  EXPECT_EQ(markers, (QORRawCollint{0}));
  // The statuses agree in length with the feature list, 2 and 2, so this code stays out. The
  // markers hold 1 entry against 2 features, which gives 9052, and the -1 among the statuses has
  // no counted inversion behind it, which gives 9054.
  EXPECT_FALSE(recorder.Has(9051, kText));
  EXPECT_TRUE(recorder.Has(9052, kText));
  EXPECT_TRUE(recorder.Has(9054, kText));
  // The impacted count is the length of the list, including the entry that was there before the
  // call: 2 gives -20000.
  EXPECT_TRUE(recorder.Has(-20000, kImpactedText));

  QORRawCollint shortStatuses;
  // The edge's script is used up, so it now answers status 0 and adds nothing. The list keeps its
  // 2 entries against 0 statuses, and since the recorder had no 9051 before, the one found below
  // comes from this call.
  Clean()->CleanAsMGN18(features, &processed, &inversions, &list, &shortStatuses, &markers);
  EXPECT_TRUE(recorder.Has(9051, kText));
}

TEST_F(PrtContClean, AHostErrorDuringTheLoopIsFlushedAndTheCountsKeepWhatWasDone) {
  auto& first = Edge({{S_OK, 1, 0}});
  // The fourth value makes the comparison throw, between an edge that succeeds and one that must
  // not be reached.
  auto& raising = Edge({{S_OK, 1, 0, true}});
  auto& never = Edge({{S_OK, 1, 0}});
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(first), Entry(raising), Entry(never)};
  int processed = 0, inversions = 0;
  QORBreadcrumbRecorder recorder;
  // The three lists may all be null; the counts are still kept.
  Clean()->CleanAsMGN18(features, &processed, &inversions, nullptr, nullptr, nullptr);
  EXPECT_EQ(processed, 1);
  EXPECT_TRUE(never.modes.empty());
  // The error does not leave the call, it is turned into this breadcrumb. The edge done before it
  // stays counted, but the line with the processed count is not written.
  EXPECT_TRUE(recorder.Has(9099, kText));
  EXPECT_FALSE(recorder.Has(-10000, kProcessedText));
}

TEST_F(PrtContClean, FilletEdgesSwitchedOffProcessNothing) {
  // The switch is set for the whole process and not put back here, so without a process of its own
  // this test would change the rule for the tests that follow.
  QOR_TEST_IN_OWN_PROCESS();
  QORMfBRepFLAGS::set_ZVR_PROCESS_EDGE_FILLET_MGN18(0);
  // Status -1 is counted under the default rule 112, so what keeps this edge out is the switch.
  auto& edge = Edge({{S_OK, -1, 1}});
  _SEQUENCE_QORBaseUnknown_ptr features{Entry(edge)};
  QORListValQORISpecObject_var list;
  QORRawCollint statuses, markers;
  // Both start at -1 to prove that the counts are set to 0 even when nothing is processed.
  int processed = -1, inversions = -1;
  QORBreadcrumbRecorder recorder;
  Clean()->CleanAsMGN18(features, &processed, &inversions, &list, &statuses, &markers);
  EXPECT_EQ(processed, 0);
  EXPECT_EQ(inversions, 0);
  // The edge is not even compared: with rule 0 the clean stops before asking it.
  EXPECT_TRUE(edge.modes.empty());
  EXPECT_EQ(list.Size(), 0);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}
