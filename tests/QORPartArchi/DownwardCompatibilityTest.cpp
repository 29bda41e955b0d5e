// The migration of a part by the data-administration tools: the running version, the conversion into
// another part as results with links, and the synchronization of external links, each step reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Documents/QORDataAdminReport.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIDownwardCompatibility.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A link of a container, in step with its target or not, whose synchronization succeeds or fails.
class TestLink : public QORISynchronize, public QORIAlias {
  QOR_CLASS(TestLink);

 public:
  // The comma expression stores the state and then yields S_OK, so the query itself succeeds
  // whatever the state is.
  HRESULT GetSynchronizationStatus(int& status) override { return status = state, S_OK; }
  // The attempt is counted before the outcome is chosen, so a refused synchronization counts too.
  HRESULT SynchronizeLink() override { return ++synchronizations, succeeds ? S_OK : E_FAIL; }
  HRESULT GetLinkTimeStamps(std::int64_t&) override { return E_FAIL; }
  HRESULT SynchronizeWithOptions() override { return E_NOTIMPL; }
  QORUnicodeString GetAlias() override { return alias; }
  void SetAlias(const QORUnicodeString& name) override { alias = name; }
  // The value 1 means in step with the target, and such a link is not synchronized. The default 0
  // makes it due for synchronization.
  int state = 0;
  bool succeeds = true;
  int synchronizations = 0;
  QORUnicodeString alias;
};

/// A link into another document, reached through another link or not; it records the loads asked of it.
class TestExternalLink : public QORIExternalLink {
  QOR_CLASS(TestExternalLink);

 public:
  HRESULT GetLinkTarget(QORBaseUnknown_var& target, int load) override {
    // The request is recorded before the call fails with a null target, so a test can see which
    // loads were asked for without having a real document to load.
    loads.push_back(load);
    target = nullptr;
    return E_FAIL;
  }
  HRESULT GetTargetExternalLink(QORIExternalLink_var& link) override {
    link = through;
    // Without a further link the output is null and the call fails, which marks the end of the
    // chain.
    return through ? S_OK : E_FAIL;
  }
  std::vector<int> loads;
  QORIExternalLink_var through;
};

/// A link that is a feature of the part, whose synchronization fails.
class FailingFeatureLink : public QORISynchronize {
  QOR_CLASS(FailingFeatureLink);

 public:
  // The status stays at 0, so a synchronization is attempted each time. The class has no alias of
  // its own; the test sets that on the feature it extends.
  HRESULT GetSynchronizationStatus(int& status) override { return status = 0, S_OK; }
  HRESULT SynchronizeLink() override { return E_FAIL; }
  HRESULT GetLinkTimeStamps(std::int64_t&) override { return E_FAIL; }
  HRESULT SynchronizeWithOptions() override { return E_NOTIMPL; }
};

/// The external links of the part features of these tests, which their containers list with their own.
class TestExternalLinks : public QORIExternalLinks {
  QOR_CLASS(TestExternalLinks);

 public:
  HRESULT ListExternalLinks(QORListValQORBaseUnknown_var& listed) override {
    // Links are appended and the list is not reset, so what the caller gathered before stays in
    // it.
    for (const QORBaseUnknown_var& link : links) listed.Append(link);
    return S_OK;
  }
  // The list is static because the tests never hold the object that answers the interface; they
  // can reach it only through the class. Every part in the process therefore sees the same links,
  // and the fixture has to empty the list around each test.
  static inline QORListValQORBaseUnknown_var links;
};

// The report is copied into standard strings so that whole reports can be compared, and printed
// when they differ.
std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  for (const auto& line : DataAdminReport::Comments()) lines.push_back(line.ConvertToChar());
  return lines;
}

class DownwardCompatibility : public ::testing::Test {
 protected:
  void SetUp() override {
    // The report is shared by the whole process and grows until it is cleared; lines from an
    // earlier test would break the exact comparisons below.
    DataAdminReport::Clear();
    TestExternalLinks::links = {};
    // The pad gives the source's PartBody a solid, without which Convert would report the body as
    // empty and not import it. The target part gets no features of its own.
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    target_ = targetPart_.Document();
  }
  void TearDown() override { TestExternalLinks::links = {}; }
  QORIDownwardCompatibility_var Compatibility() {
    // The interface is answered by the part container, not by the document or the part feature.
    return As<QORIDownwardCompatibility>(part_.Document()->Container("QORPrtCont"));
  }
  QORIDownwardCompatibility_var OfTarget() { return As<QORIDownwardCompatibility>(target_->Container("QORPrtCont")); }
  QORISpecObject_var TargetPart() { return As<QORIPrtContainer>(target_->Container("QORPrtCont"))->GetPart(); }

  Workbench::Part part_;
  Workbench::Part targetPart_;
  Workbench::Feature pad_;
  QORDocument_var target_;
};

TEST_F(DownwardCompatibility, TheCurrentVersionIsTheRunningRelease) {
  ASSERT_TRUE(Compatibility());
  EXPECT_EQ(Compatibility()->GetCurrentVersion(), QORString(QORGnVersionManagement::Current));
}

TEST_F(DownwardCompatibility, ConvertingTakesTheDefaultColoursAndUpdatesTheTargetPart) {
  QORBrpGraph* source = QORZvlGNServices::GetGraph(part_.PartFeature());
  // The octets are written on the graph of the source part feature and read below from the graph
  // of the target's part, so equal values show that Convert carried them across.
  ASSERT_EQ(source->PutData(QORBrpAttribute::DefaultColorAndOpacity, {10, 20, 30, 255}), S_OK);
  // The start value -1 is neither of the results expected in these tests, so a later 0 or 1 must
  // have been written by Convert.
  int converted = -1;
  EXPECT_EQ(Compatibility()->Convert(target_.Get(), converted), S_OK) << ::testing::PrintToString(Lines());
  EXPECT_EQ(converted, 1);
  _SEQUENCE_octet colours;
  ASSERT_EQ(QORZvlGNServices::GetGraph(TargetPart())->GetData(QORBrpAttribute::DefaultColorAndOpacity, colours), S_OK);
  EXPECT_EQ(colours, (_SEQUENCE_octet{10, 20, 30, 255}));
  // The test never updates the target itself, so an up-to-date part shows that Convert did.
  EXPECT_TRUE(TargetPart()->IsUpToDate(QORBaseUnknown_var()));
}

TEST_F(DownwardCompatibility, ConvertingIntoADocumentWithoutPartFails) {
  QORDocument_var features;
  ASSERT_EQ(QORDocumentServices::New("QORfct", features), S_OK);
  int converted = -1;
  EXPECT_EQ(Compatibility()->Convert(features.Get(), converted), E_FAIL);
  // A failed conversion resets the output to 0. Synchronize behaves differently: it leaves the
  // output alone when nothing was synchronized.
  EXPECT_EQ(converted, 0);
  EXPECT_EQ(Compatibility()->Convert(nullptr, converted), E_FAIL);
  QORDocumentServices::Close(features);
}

TEST_F(DownwardCompatibility, AnExternalViewBecomesAnImportOfTheTargetAndAStaleBodyIsReported) {
  const auto point = part_.Point({10, 10, 10});
  part_.Update();
  // The elected feature is what Convert treats as the external view, and its alias is the name
  // that appears in the report.
  ASSERT_EQ(As<QORIPrtManagement>(part_.PartFeature())->SetElectedFeature(point.Spec()), S_OK);
  As<QORIAlias>(point.Spec())->SetAlias(QORUnicodeString(L"View"));
  const auto mainTool = As<QORIPrtPart>(part_.PartFeature())->GetMainTool();
  // The body is marked stale after the last update of the part, so it is still stale when Convert
  // looks at it. Staleness only adds a warning; the body is converted all the same.
  As<QORISpecObject>(mainTool)->SetUpToDate(0);
  int converted = -1;
  EXPECT_EQ(Compatibility()->Convert(target_.Get(), converted), S_OK);
  // This is not a count of converted items. It is 1 here, where the view and the body are both
  // converted, and also 1 in the tests where only one of them is.
  EXPECT_EQ(converted, 1);
  // The comparison fixes the order as well as the text: the view comes first, then the warning,
  // then the result for the body it concerns.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"   External view : View was successfully converted (as result with link).",
                                      "   WARNING : PartBody is not up to date",
                                      "   PartBody was converted (as result with link)"}));
  int points = 0;
  for (const auto& member :
       As<QORIContainer>(target_->Container("QORPrtCont"))->ListMembers(QORISpecObject::InterfaceName()))
    if (const auto feature = As<QORISpecObject>(member);
        feature && !feature->IsStartUp() && feature->IsSubTypeOf("WbDatumPoint"))
      ++points;
  EXPECT_EQ(points, 1) << "the elected point is imported into the target";
}

TEST_F(DownwardCompatibility, EachLinkIsSynchronizedUnlessInStepAndEachOutcomeReported) {
  // The three links cover the three outcomes. Only the first is given state 1; the other two keep
  // 0 and are therefore attempted.
  const auto inStep = QORMake<TestLink>(), done = QORMake<TestLink>(), refused = QORMake<TestLink>();
  inStep->state = 1;
  inStep->alias = QORUnicodeString(L"Kept");
  done->alias = QORUnicodeString(L"Moved");
  refused->alias = QORUnicodeString(L"Lost");
  refused->succeeds = false;

  int synchronized = -1;
  // TestLink inherits two interfaces, so the cast names the one through which it is stored as a
  // QORBaseUnknown.
  TestExternalLinks::links.Append(QORBaseUnknown_var(static_cast<QORISynchronize*>(inStep.Get())));
  // With a null first argument the links still come from the part, through the list that
  // TestExternalLinks supplies.
  EXPECT_EQ(Compatibility()->Synchronize(nullptr, synchronized), S_OK);
  EXPECT_EQ(synchronized, -1) << "nothing synchronized, the output is left";
  EXPECT_EQ(inStep->synchronizations, 0);

  TestExternalLinks::links.Append(QORBaseUnknown_var(static_cast<QORISynchronize*>(done.Get())));
  TestExternalLinks::links.Append(QORBaseUnknown_var(static_cast<QORISynchronize*>(refused.Get())));
  // One refused link makes the whole call fail, although another link was synchronized and is
  // still counted.
  EXPECT_EQ(Compatibility()->Synchronize(nullptr, synchronized), E_FAIL);
  // Of the three links, the one in step is skipped, the second succeeds and the third is refused,
  // which gives 1.
  EXPECT_EQ(synchronized, 1);
  // The link in step appears twice because the report was not cleared between the two calls. The
  // failure line ends after its semicolon and blank because no reason was recorded for that link;
  // a recorded one would follow there.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "   Synchronization not needed for Kept", "   Synchronization not needed for Kept",
                         "   Synchronization of Moved succeeded. ", "   Synchronization of Lost failed ; "}));
}

TEST_F(DownwardCompatibility, SynchronizingLoadsWhatEachExternalLinkPointsAtAndThroughWhichLink) {
  const auto outer = QORMake<TestExternalLink>(), inner = QORMake<TestExternalLink>();
  const auto alone = QORMake<TestExternalLink>();
  // Only the outer link and the lone one are listed. The inner link can be reached only by asking
  // the outer one for its target link.
  outer->through = As<QORIExternalLink>(inner);
  TestExternalLinks::links.Append(QORBaseUnknown_var(static_cast<QORIExternalLink*>(outer.Get())));
  TestExternalLinks::links.Append(QORBaseUnknown_var(static_cast<QORIExternalLink*>(alone.Get())));
  int synchronized = -1;
  EXPECT_EQ(Compatibility()->Synchronize(nullptr, synchronized), S_OK) << "a link that cannot synchronize is skipped";
  // Each vector holds a single 1: every link was asked for its target exactly once, with the load
  // argument set to 1, including the inner link that was never listed.
  EXPECT_EQ(outer->loads, std::vector<int>{1});
  EXPECT_EQ(inner->loads, std::vector<int>{1});
  EXPECT_EQ(alone->loads, std::vector<int>{1});
  // These links do not answer QORISynchronize, so they add neither to the count nor to the report,
  // and their failing GetLinkTarget does not make the call fail.
  EXPECT_EQ(synchronized, -1);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DownwardCompatibility, AFailedLinkRecordedInThePartsReportGivesItsTextAndGoesToTheReportsManager) {
  const QORIContainer_var container = part_.PartFeature()->GetFeatContainer();
  // The start-up comes from the declaration at the end of the file. The registration there makes
  // its instances answer QORISynchronize through FailingFeatureLink.
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "FailingLinkProbe", "FailingLinkProbe", container);
  ASSERT_TRUE(startUp);
  // This link has to be a real feature of the part, unlike the bare objects of the other tests,
  // because the failure is recorded against a feature.
  const QORISpecObject_var link = startUp->Instanciate(L"Link.1", container, 0);
  As<QORIAlias>(link)->SetAlias(QORUnicodeString(L"Import"));
  const auto report = As<QORIMfSynchroFailureReport>(part_.PartFeature());
  const auto manager = As<QORIMfSynchroFailureReportMng>(part_.PartFeature());
  ASSERT_TRUE(report && manager);
  // The reason must be on record before Synchronize runs, since that call only picks it up to
  // complete the line of the failed link.
  ASSERT_EQ(manager->RecordFailure(link, QORUnicodeString(L"source document not found")), S_OK);
  TestExternalLinks::links.Append(link);

  int synchronized = -1;
  EXPECT_EQ(Compatibility()->Synchronize(nullptr, synchronized), E_FAIL);
  // The only link failed, so nothing was counted and the output keeps its start value.
  EXPECT_EQ(synchronized, -1);
  EXPECT_EQ(Lines(), std::vector<std::string>{"   Synchronization of Import failed ; source document not found"});
  int failures = -1;
  report->GetFailureCount(failures);
  // The count starts at -1, so the 0 was really read from the report: the entry recorded above is
  // no longer held there after Synchronize.
  EXPECT_EQ(failures, 0) << "the failure went to the part's failure-report manager";
}

TEST_F(DownwardCompatibility, AnEmptyPartBodyIsReportedAndNotImportedWhileTheExternalViewIs) {
  // A part with only a point has no solid in its PartBody, but it still has a feature to elect as
  // the external view.
  Workbench::Part wireframe;
  const auto point = wireframe.Point({10, 10, 10});
  wireframe.Update();
  ASSERT_EQ(As<QORIPrtManagement>(wireframe.PartFeature())->SetElectedFeature(point.Spec()), S_OK);
  As<QORIAlias>(point.Spec())->SetAlias(QORUnicodeString(L"View"));
  int converted = -1;
  const auto compatibility = As<QORIDownwardCompatibility>(wireframe.Document()->Container("QORPrtCont"));
  EXPECT_EQ(compatibility->Convert(target_.Get(), converted), S_OK);
  // The imported view is enough for a result of 1, even though the body is left out.
  EXPECT_EQ(converted, 1);
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "   External view : View was successfully converted (as result with link).");
  // The line is searched for and the whole report is not compared, so the test does not depend on
  // other lines that may stand around it.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "   WARNING : PartBody is empty (no solid), no conversion"),
            lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "   PartBody was converted (as result with link)"), lines.end());
}

}  // namespace

// The declaration gives the test a mechanical feature type of its own, so the registration that
// follows does not touch types used elsewhere.
QOR_DECLARE_STARTUPS(DownwardCompatibilityTests, {"FailingLinkProbe", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(FailingFeatureLink).Kind(2).Extends("FailingLinkProbe").Answers<QORISynchronize>();
// This class and TestLink extend no feature type; tests create them directly and put them in the
// shared list.
QOR_REGISTER(TestExternalLink).Answers<QORIExternalLink>();
QOR_REGISTER(TestLink).Answers<QORISynchronize, QORIAlias>();
// Extending the part's own type makes every mechanical part answer QORIExternalLinks with the
// shared list, which is how Synchronize comes to see the links of a test.
QOR_REGISTER(TestExternalLinks).Kind(2).Extends("MechanicalPart").Answers<QORIExternalLinks>();
