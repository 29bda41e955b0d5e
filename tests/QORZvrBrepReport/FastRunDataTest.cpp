// The fast-run data of a translation of a swept surface: the surface's body that the translation took and
// takes, its journal read back from the graph, and the refusals that cancel a fast run.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <string>

#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Modeler/Naming/QORIMfProcReportProtected.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReportProtected.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

// Checks what ComputeFastRunData hands to a receiver for a translation that has already been built
// once, and which breadcrumb each refusal leaves. SetUp builds an extruded surface, then its
// translation, so the moved feature has an earlier result and a journal in the graph. Tests that
// read operands call OpenReport first, and TearDown closes what it opened. The later tests call
// the static helpers on scopes directly, or rebuild the journal from the parent scopes, and need
// no open report.
class FastRunData : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, and the set and the surface are made through the
  // part, so the part has to stay first.
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature moved;
  QORIMfProcReportProtected_var report;
  QORBreadcrumbRecorder crumbs;

  void SetUp() override {
    part.Update();
    // The translation is added only after the surface has been built; the second update then gives
    // it the result that the tests treat as the previous one.
    moved = part.Translate(surface, {0, 0, 3});
    part.Update();
    report = As<QORIMfProcReportProtected>(moved.Spec());
    // A fatal failure here makes googletest skip the test body, which is why the tests use the
    // report without checking it again.
    ASSERT_TRUE(report);
  }
  void TearDown() override {
    // TearDown also runs after an ASSERT has left a test early, so an opened report is still
    // deleted. The flag spares the tests that never opened one.
    if (open) As<QORIMfProcReport>(moved.Spec())->DeleteProcReport();
  }
  /// Opens the translation's report on its input, as its next build does before it runs.
  void OpenReport() {
    QORISpecObject_var none;
    // The surface is the single operand, hence the single pair of bodies expected below.
    As<QORIMfProcReport>(moved.Spec())
        ->CreateProcReport(Workbench::WbFeatureServices::Configuration(), {surface.Spec()}, {MfKeyNone}, 0, none);
    open = true;
  }
  static QORBody* BodyOf(const Workbench::Feature& feature) {
    // The body is the first object associated with the feature's scope. Null comes back when there
    // is no scope or when that object is not a QORBody; the tests only compare the pointer.
    QORBrpScope* scope = QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
    return scope ? dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()) : nullptr;
  }
  bool open = false;
};

TEST_F(FastRunData, TheBodiesTheTranslationTookAndItsJournalAreGiven) {
  OpenReport();
  QORFastRunData data;
  // The first 0 asks for the first kind of data, and the null list leaves the inputs unrestricted
  // by feature.
  EXPECT_EQ(report->ComputeFastRunData(&data, 0, 0, nullptr), 0);
  // Pairs are numbered from 1, so the count is asserted before pair 1 is read.
  ASSERT_EQ(data.GetNbBodies(), 1);
  EXPECT_EQ(data.GetBodies(1).first, BodyOf(surface)) << "the body the translation took last time";
  EXPECT_EQ(data.GetBodies(1).second, BodyOf(surface)) << "the surface's body now: unchanged";
  EXPECT_EQ(data.GetPreviousResult(), BodyOf(moved));
  ASSERT_TRUE(data.GetJournal());
  EXPECT_FALSE(data.GetJournal()->GetItems().empty());
  EXPECT_EQ(data.IsJournalComplete(), 1);
  EXPECT_TRUE(data.GetMessage().Str().empty());
  // This crumb marks a fast run found possible; refusals leave positive codes instead.
  EXPECT_TRUE(crumbs.Has(-1945));
}

TEST_F(FastRunData, OnlyTheInputsOfTheListedFeaturesAreReplaced) {
  OpenReport();
  QORFastRunData data;
  QORListValQORBaseUnknown_var features;
  // The surface is an operand of the translation, so listing it gives the same outcome as no list.
  features.Append(surface.Spec());
  EXPECT_EQ(report->ComputeFastRunData(&data, 0, 0, &features), 0);
  EXPECT_TRUE(crumbs.Has(-1945));

  QORFastRunData other;
  features.RemoveAll();
  // The translation is the result and not one of its own inputs. With it alone in the list nothing
  // can be replaced, and the run is cancelled.
  features.Append(moved.Spec());
  EXPECT_EQ(report->ComputeFastRunData(&other, 0, 0, &features), 1) << "no input of the translation's own";
  EXPECT_TRUE(crumbs.Has(8034, "QORMfGeomElemProcReportProtected::ComputeFastRunData"));
  EXPECT_EQ(other.GetMessage().Str(), "Erreur qui annule tout, cf aussi code bftier");
}

TEST_F(FastRunData, AMissingOrUnwillingReceiverOrAClosedReportCancelsTheFastRun) {
  // The report is still closed in this test, yet the crumbs are 8001 and then 8002: the receiver
  // is checked before operands are read.
  EXPECT_EQ(report->ComputeFastRunData(nullptr, 0, 0, nullptr), 1);
  EXPECT_TRUE(crumbs.Has(8001));
  QORFastRunData unwilling(0);
  EXPECT_EQ(report->ComputeFastRunData(&unwilling, 0, 0, nullptr), 1);
  EXPECT_TRUE(crumbs.Has(8002));
  // A receiver that declines still gets the refusal text.
  EXPECT_EQ(unwilling.GetMessage().Str(), "Erreur qui annule tout, cf aussi code bftier");

  QORFastRunData data;
  EXPECT_EQ(report->ComputeFastRunData(&data, 0, 0, nullptr), 1) << "no report is open to read operands from";
  // The missing operands are noticed in the inner step, which leaves 9099; the caller adds its own
  // 8003 and returns 1.
  EXPECT_TRUE(crumbs.Has(9099, "QORMfGeomElemProcReportProtected::ComputeDataOfOldOperation"));
  EXPECT_TRUE(crumbs.Has(8003));
  EXPECT_EQ(data.GetNbBodies(), 0);
}

TEST_F(FastRunData, AFeatureOutsideABodyHasNoSecondKindAndThereIsNoThirdKind) {
  OpenReport();
  QORFastRunData data;
  // Kind 1 is the second kind, which this translation in a geometrical set cannot give. Kind 2 is
  // out of range and has its own code, 9031 instead of 9032.
  EXPECT_EQ(report->ComputeFastRunData(&data, 1, 0, nullptr), 1);
  EXPECT_TRUE(crumbs.Has(9032, "QORMfGeomElemProcReportProtected::ComputeDataOfOldOperation"));
  EXPECT_EQ(report->ComputeFastRunData(&data, 2, 0, nullptr), 1);
  EXPECT_TRUE(crumbs.Has(9031));
  EXPECT_EQ(data.GetNbBodies(), 0);
}

TEST_F(FastRunData, TheSwitchForbidsTheFastRunAfterTheActivityTest) {
  // The environment belongs to the whole process, so the variable is set where the other tests
  // cannot see it.
  QOR_TEST_IN_OWN_PROCESS();
  setenv("NO_FAST_UPDATE_KIVA", "1", 1);
  QORFastRunData unwilling(0);
  // Still 1 with the variable set: an unwilling receiver is refused before the switch is looked
  // at.
  EXPECT_EQ(report->ComputeFastRunData(&unwilling, 0, 0, nullptr), 1);
  QORFastRunData data;
  // No report is open, which would otherwise give 1 as in the closed-report test. The switch
  // therefore acts before operands are read, and its 0 is told from a possible fast run by the
  // message and the absence of bodies.
  EXPECT_EQ(report->ComputeFastRunData(&data, 0, 0, nullptr), 0);
  EXPECT_EQ(data.GetMessage().Str(), "variable NO_FAST_UPDATE_KIVA activated");
  EXPECT_TRUE(crumbs.Has(-9876));
  EXPECT_EQ(data.GetNbBodies(), 0);
  unsetenv("NO_FAST_UPDATE_KIVA");
}

TEST_F(FastRunData, ParentsAreMatchedByNumberAndALastOneIsTakenAsItIs) {
  QORBrpScope* scope = QORMfGNServices::GetScope(moved.Spec(), nullptr, 0);
  QORBrpScope* surfaceScope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  QORBrpScope* sketchScope = QORMfGNServices::GetScope(part.Find("Sketch.1").Spec(), nullptr, 0);
  ASSERT_TRUE(scope && surfaceScope && sketchScope);
  // The cases below rest on this single parent, the surface's scope.
  ASSERT_EQ(scope->GetListScopesParents().Size(), 1);
  QORListPtrQORBrpScope matched;
  int status = 0;
  EXPECT_EQ(QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents(
                scope->GetGraph(), scope, QORListPtrQORBrpScope({surfaceScope}), matched, status),
            S_OK);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(matched, QORListPtrQORBrpScope({surfaceScope}));

  // The sketch's scope matches no parent by number. One place and one parent remain, so they are
  // paired, and the crumb records this fallback.
  EXPECT_EQ(QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents(
                scope->GetGraph(), scope, QORListPtrQORBrpScope({sketchScope}), matched, status),
            S_OK);
  EXPECT_EQ(matched, QORListPtrQORBrpScope({surfaceScope})) << "the one parent left fills the one empty place";
  EXPECT_TRUE(crumbs.Has(-1001, "QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents rattrapLast"));

  EXPECT_EQ(QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents(
                scope->GetGraph(), scope, QORListPtrQORBrpScope({surfaceScope, sketchScope}), matched, status),
            S_OK);
  // Two scopes against one parent leave a place unfilled. The call still returns S_OK, so a caller
  // has to read the status as well.
  EXPECT_EQ(status, 12402);
  EXPECT_EQ(QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents(scope->GetGraph(), scope, {}, matched,
                                                                                  status),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9501));
}

TEST_F(FastRunData, AScopeThatLeavesNoTraceOfAMatchedScopeCountsIt) {
  QORBrpScope* scope = QORMfGNServices::GetScope(moved.Spec(), nullptr, 0);
  QORBrpScope* surfaceScope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  QORBrpScope* sketchScope = QORMfGNServices::GetScope(part.Find("Sketch.1").Spec(), nullptr, 0);
  // Starting from 7 shows that the 0 below was written by the call.
  int unvalidated = 7;
  EXPECT_EQ(QORMfGeomElemProcReportProtected::ValideListOldScopeInput(scope, {}, QORListPtrQORBrpScope({surfaceScope}),
                                                                      unvalidated),
            S_OK);
  EXPECT_EQ(unvalidated, 0) << "the moved faces descend from the surface's";
  EXPECT_EQ(QORMfGeomElemProcReportProtected::ValideListOldScopeInput(
                scope, {}, QORListPtrQORBrpScope({surfaceScope, sketchScope}), unvalidated),
            S_OK);
  // The surface's scope is traced through the moved faces and the sketch's is not, so one of the
  // two is counted.
  EXPECT_EQ(unvalidated, 1);
  EXPECT_EQ(
      QORMfGeomElemProcReportProtected::ValideListOldScopeInput(
          scope, QORListPtrQORBrpScope({sketchScope}), QORListPtrQORBrpScope({surfaceScope, sketchScope}), unvalidated),
      S_OK);
  EXPECT_EQ(unvalidated, 0) << "a matched scope that is an operand counts as traced";
  EXPECT_TRUE(crumbs.Has(-2001, "QORMfGeomElemProcReportProtected::ValideListOldScopeInput old=new"));
  EXPECT_EQ(QORMfGeomElemProcReportProtected::ValideListOldScopeInput(nullptr, {}, {}, unvalidated), E_FAIL);
  // Without a scope the count is set to -1, which cannot be mistaken for "none untraced".
  EXPECT_EQ(unvalidated, -1);
}

TEST_F(FastRunData, TheJournalIsRebuiltFromTheParentScopesForAKnownTopologyType) {
  QORRZLJournalList journal(Workbench::WbFeatureServices::Configuration());
  QORListPtrQORBody bodies;
  QORBody* body = nullptr;
  // No report is opened here: the bodies come from the parent scopes, and the last body is the
  // feature's own result.
  EXPECT_EQ(report->GetBodiesAndRecomputeJournal(&journal, bodies, body, 1, 0), S_OK);
  EXPECT_EQ(body, BodyOf(moved));
  EXPECT_EQ(bodies, QORListPtrQORBody({BodyOf(surface)}));
  EXPECT_FALSE(journal.GetItems().empty());

  EXPECT_EQ(report->GetBodiesAndRecomputeJournal(&journal, bodies, body, 0, 2), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9606, "QORMfGeomElemProcReportProtected::GetBodiesAndRecomputeJournal"));
  // The body found by the call before is cleared on failure, so no stale pointer is left to the
  // caller.
  EXPECT_FALSE(body);
  EXPECT_EQ(report->GetBodiesAndRecomputeJournal(nullptr, bodies, body, 0, 0), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9604));
}

}  // namespace

namespace {

/// A fillet on a pad: a shape feature of a body, whose own scope and output make the second kind.
class ShapeFastRunData : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    // The pad has to be built before its edge can be picked. On a 100 by 50 pad of height 20, the
    // point (50, 0, 20) is the middle of a top edge.
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
    report = As<QORIMfProcReportProtected>(fillet.Spec());
    ASSERT_TRUE(report);
  }
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature fillet;
  QORIMfProcReportProtected_var report;
  QORBreadcrumbRecorder crumbs;

  static QORBody* BodyOf(const Workbench::Feature& feature) {
    QORBrpScope* scope = QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
    return scope ? dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()) : nullptr;
  }
};

TEST_F(ShapeFastRunData, TheSecondKindReadsTheFeaturesOwnScopeAndItsOutput) {
  QORISpecObject_var none;
  As<QORIMfProcReport>(fillet.Spec())
      ->CreateProcReport(Workbench::WbFeatureServices::Configuration(), {pad.Spec()}, {MfKeyNone}, 0, none);
  QORFastRunData data;
  // This fixture has no TearDown, so the result is kept and the report deleted before any check
  // can leave the test.
  const int result = report->ComputeFastRunData(&data, 1, 0, nullptr);
  As<QORIMfProcReport>(fillet.Spec())->DeleteProcReport();
  EXPECT_EQ(result, 0);
  // The fillet gives its result out itself: its own scope and its output's are one, counted once, and the
  // one parent left, the pad's, is taken for it.
  EXPECT_TRUE(crumbs.Has(-1001, "QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents rattrapLast"));
  ASSERT_EQ(data.GetNbBodies(), 1);
  EXPECT_EQ(data.GetBodies(1).first, BodyOf(pad));
  // Unlike the first kind, where the second body is the input's present one, the second kind gives
  // the feature's own output.
  EXPECT_EQ(data.GetBodies(1).second, BodyOf(fillet));
  // The scope number is read from the graph and put into the expected text, so the test does not
  // depend on how scopes are numbered.
  const std::string possible =
      "QORMfGeomElemProcReportProtected FastRunPossible #" +
      std::to_string(QORMfGNServices::GetScope(fillet.Spec(), nullptr, 0)->GetIdentifier().GetULong32()) +
      " EdgeFillet.1";
  EXPECT_TRUE(crumbs.Has(-1945, possible.c_str()));
}

}  // namespace
