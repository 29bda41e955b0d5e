// The procedural report of a geometrical element on real kernel operations: blocs opened and closed,
// operands recorded, journals filled by a prism and a difference, and the scopes its stores make in a real
// naming graph.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "tests/Kernel/CountedJournal.h"
#include "tests/Naming/NamingPart.h"

namespace {

// Runs reports of two features, a pad and a pocket, against one naming graph. Open and StoreOn
// frame an operation: the first opens a bloc and records the operands, the operation fills the
// report's journal, and the second stores the result and closes the bloc.
class GeomElemProcReport : public ::testing::Test {
 protected:
  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    pad_ = Make("Pad.1");
    pocket_ = Make("Pocket.1");
  }
  void TearDown() override { container_->Close(); }

  // Creates a feature from the start-up that the container knows for solids.
  QORISpecObject_var Make(const char* name) {
    const auto container = As<QORIContainer>(container_);
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfSolidGeom, MfSolidGeom, container);
    EXPECT_TRUE(startUp);
    return startUp->Instanciate(QORUnicodeString(name), container, 0);
  }

  // Gives the implementation behind the report interface. Open, StoreOn and the tests each call it
  // anew and count on finding the bloc opened before, so a feature has to answer with the same
  // report object every time.
  static QORMfGeomElemProcReport& ReportOf(const QORISpecObject_var& feature) {
    const auto report = As<QORIMfProcReport>(feature);
    EXPECT_TRUE(report);
    return *dynamic_cast<QORMfGeomElemProcReport*>(report.Get());
  }

  /// Opens a report of `feature` on the given scopes as operands, as the feature would before its operation.
  QORProcReport* Open(const QORISpecObject_var& feature, std::initializer_list<QORBrpScope*> inputs) {
    auto& report = ReportOf(feature);
    // The bloc comes before everything else, because operands belong to the open bloc and asking
    // for them without one raises an error.
    report.PushProcReportBloc();
    // One place more than the inputs, because Pad adds its caps later. With one sketch that makes
    // two places, and a further operand would be refused.
    report.AllocateOperands(static_cast<int>(inputs.size()) + 1);
    for (QORBrpScope* scope : inputs) report.AddOperand(std::make_unique<QORMfReportNamingStructure>(scope, feature));
    QORProcReport* host =
        report.CreateInternalProcReport(part_.configuration.Get(), part_.graph, nullptr, 0, nullptr, 0);
    // The host report is told the operands and their number as they stand now, so this call must
    // be repeated after an operand is added.
    host->SetOperands(report.GetOperands(), report.GetNbOperands(), report.GetOperandKeyIndices(),
                      report.GetNbOperandKeyIndices());
    return host;
  }

  /// Stores the current report of `feature` on `body`, with the operands recorded at its opening.
  QORBrpScope* StoreOn(const QORISpecObject_var& feature, std::uint32_t number, const QORBody_var& body) {
    auto& report = ReportOf(feature);
    // This is the host report that Open created, so Open must have run for the same feature and
    // its bloc must still be open.
    QORProcReport* host = report.GetCurrentProcReport();
    QORMfReportNamingStructure result(number, body, feature);
    EXPECT_EQ(report.Store(feature, host, &result, 1, report.GetOperands(), report.GetNbOperands(), 1, 0), S_OK);
    // The scope is read before the bloc is closed, since closing it ends the host report. The
    // scope itself belongs to the graph and can be returned.
    QORBrpScope* scope = host->GetStoredScope();
    // The answer is the number of blocs still open, 0 because Open had opened just one.
    EXPECT_EQ(report.DeleteProcReport(), 0);
    return scope;
  }

  /// A pad of a 100 x 50 rectangle, 20 high, whose top and bottom faces carry their keys.
  QORBrpScope* Pad() {
    QORBrpScope* sketch = part_.Sketch(1, 0, 0, 100, 50);
    // The report must be open before the prism is built, because the prism writes to the journal
    // of that report.
    QORProcReport* host = Open(pad_, {sketch});
    auto& report = ReportOf(pad_);
    QORTopData data(part_.configuration.Get(), report.GetRZLJournalList());
    auto* face = NamingPart::Body(sketch);
    auto prism = QORPGMCreateTopPrism(part_.factory.Get(), &data, face, {0, 0, 1}, 0, 20);
    prism->Run();
    QORBody_var body = prism->GetResult();
    // The number 2 and the body match the result stored below, so the keys refer to the faces of
    // that same result.
    auto caps = std::make_unique<QORMfReportNamingStructure>(2, body, pad_);
    caps->SetAssociatedObject(MfKeyBottom, QORBaseUnknown_var(CapAt(body, 0)));
    caps->SetAssociatedObject(MfKeyTop, QORBaseUnknown_var(CapAt(body, 20)));
    // Takes the spare place that Open allocated. The structure now belongs to the report.
    report.AddOperand(std::move(caps));
    // The operands have grown from one to two since Open handed them over, so the host report gets
    // them again before the store.
    host->SetOperands(report.GetOperands(), report.GetNbOperands(), nullptr, 0);
    return StoreOn(pad_, 2, body);
  }

  // Finds a cap by the height of its centre. The side faces of the pad have theirs at z = 10, so 0
  // and 20 each match one face. Gives null if no face lies at that height.
  static QORCell* CapAt(const QORBody_var& body, double z) {
    for (QORCell* face : body->GetAllCells(2))
      if (std::abs(face->EstimateCenter().GetZ() - z) < 1e-6) return face;
    return nullptr;
  }

  // Gives the node of the face at a point only if there is exactly one. Null therefore means
  // either no node or several.
  static QORBrpObject* NodeOf(QORBrpScope* scope, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(NamingPart::CellAt(scope, 2, x, y, z)), nodes);
    return nodes.Size() == 1 ? nodes[1] : nullptr;
  }

  QORFeatCont_var container_;
  NamingPart part_;
  QORISpecObject_var pad_;
  QORISpecObject_var pocket_;
};

}  // namespace

TEST_F(GeomElemProcReport, APrismThroughTheReportNamesItsFacesByKeyAndProfile) {
  QORBrpScope* pad = Pad();
  ASSERT_NE(pad, nullptr);
  // Two caps and four sides.
  EXPECT_EQ(pad->GetNbNodes(QORBrpScope::Cells), 6);
  ASSERT_NE(NodeOf(pad, 50, 25, 20), nullptr);
  EXPECT_EQ(NodeOf(pad, 50, 25, 20)->GetLabel(), QORString("2"));
  EXPECT_EQ(NodeOf(pad, 50, 25, 0)->GetLabel(), QORString("1"));
  // The side at y = 0. All that sets it apart from a cap is its label "0", so its father, the
  // profile line it was drawn from, has to identify it.
  QORBrpObject* side = NodeOf(pad, 50, 0, 10);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->GetLabel(), QORString("0"));
  ASSERT_EQ(side->GetFathers().size(), 1u);
  EXPECT_EQ(side->GetFathers()[0]->GetLabel(), QORString("Line.1"));
}

TEST_F(GeomElemProcReport, ADifferenceKeepsTheNodesOfTheFacesItLeavesAlone) {
  QORBrpScope* pad = Pad();
  // The nodes are noted before the cut so that the very same pointers can be looked for
  // afterwards.
  QORBrpObject* bottom = NodeOf(pad, 50, 25, 0);
  QORBrpObject* left = NodeOf(pad, 0, 25, 10);
  Open(pocket_, {pad});
  auto& report = ReportOf(pocket_);
  // The tool is built on a journal of its own. Only the difference itself goes to the pocket's
  // journal.
  QORRZLJournalList toolJournal(part_.configuration.Get());
  QORTopData toolData(part_.configuration.Get(), &toolJournal);
  // The profile covers x 40 to 60 and y 10 to 40 at height 10. Raised by 20, the tool ends at z =
  // 30, above the pad's top at 20, so the cut is open upwards and has its floor at z = 10.
  auto profile = QORPGMCreateTopFace(part_.factory.Get(), &toolData, QORTopProfile::Rectangle(40, 10, 60, 40, 10));
  profile->Run();
  QORBody_var profileBody = profile->GetResult();
  auto box = QORPGMCreateTopPrism(part_.factory.Get(), &toolData, profileBody.Get(), {0, 0, 1}, 0, 20);
  box->Run();
  QORBody_var tool = box->GetResult();

  // Here the journal is that of the open report, because the store reads from it how the faces of
  // the pad passed into the result.
  QORTopData data(part_.configuration.Get(), report.GetRZLJournalList());
  auto cut =
      QORPGMCreateTopBoolean(part_.factory.Get(), &data, QORBooleanType::Difference, NamingPart::Body(pad), tool.Get());
  cut->Run();
  QORBrpScope* pocket = StoreOn(pocket_, 3, cut->GetResult());
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(NodeOf(pocket, 50, 25, 0), bottom);
  EXPECT_EQ(NodeOf(pocket, 0, 25, 10), left);
  EXPECT_NE(NodeOf(pocket, 50, 25, 10), nullptr);  // the pocket's floor is a new face with a node of its own
  // The six faces of the pad all survive, the top one with a hole, and the pocket adds four walls
  // and a floor: 11.
  EXPECT_EQ(pocket->GetNbNodes(QORBrpScope::Cells), 6 + 5);
}

TEST_F(GeomElemProcReport, BlocsNestOnlyUpToTheirCapacity) {
  auto& report = ReportOf(pad_);
  EXPECT_EQ(report.DeleteProcReport(), 0);  // nothing open: nothing changes
  // Opening returns the depth reached. Closing returns the depth that is left.
  EXPECT_EQ(report.PushProcReportBloc(), 1);
  report.AllocateOperands(1);
  report.AddOperand(std::make_unique<QORMfReportNamingStructure>(0, QORBaseUnknown_var(), QORBaseUnknown_var()));
  EXPECT_EQ(report.PushProcReportBloc(), 1);  // a full stack resets its top bloc
  EXPECT_EQ(report.GetNbOperands(), 0);

  // A new capacity closes whatever is open, so the depth is 0 again, and now two blocs can nest.
  report.SetNbProcReportBloc(2);
  EXPECT_EQ(report.GetCurrentProcReportBloc(), 0);
  EXPECT_EQ(report.PushProcReportBloc(), 1);
  EXPECT_EQ(report.PushProcReportBloc(), 2);
  EXPECT_EQ(report.DeleteProcReport(), 1);
  EXPECT_EQ(report.DeleteProcReport(), 0);

  report.PushProcReportBloc();
  report.SetNbProcReportBloc(3);  // every open report is discarded
  EXPECT_EQ(report.GetCurrentProcReportBloc(), 0);
  EXPECT_EQ(report.GetCurrentProcReport(), nullptr);
  // After 3, the smaller capacity is refused with an error.
  EXPECT_THROW(report.SetNbProcReportBloc(1), QORThrown);
}

TEST_F(GeomElemProcReport, AnOperandThatAFullBlocRefusesGoesAtOnce) {
  auto& report = ReportOf(pad_);
  report.PushProcReportBloc();
  // With no place at all, the first operand is already one too many.
  report.AllocateOperands(0);
  // The count is taken before the operand exists. If the refused structure were kept or lost, its
  // hold on the pocket would show as a higher count after the throw.
  const std::int32_t held = pocket_->GetReferenceCount();
  EXPECT_THROW(report.AddOperand(
                   std::make_unique<QORMfReportNamingStructure>(0, QORBaseUnknown_var(pocket_), QORBaseUnknown_var())),
               QORThrown);
  EXPECT_EQ(pocket_->GetReferenceCount(), held) << "the refused operand no longer holds the geometry it names";
  report.DeleteProcReport();
}

TEST_F(GeomElemProcReport, OperandsAndKeyIndicesStayWithinTheirCapacity) {
  auto& report = ReportOf(pad_);
  // With no open bloc this is an error and not a count of 0.
  EXPECT_THROW(report.GetNbOperands(), QORThrown);  // no open bloc
  report.PushProcReportBloc();
  // Two places: the two operands below fill them and return 1 and 2, the count after each.
  report.AllocateOperands(2);
  EXPECT_EQ(
      report.AddOperand(std::make_unique<QORMfReportNamingStructure>(0, QORBaseUnknown_var(), QORBaseUnknown_var())),
      1);
  EXPECT_EQ(report.AddOperandKeyIndex(0), 1);
  EXPECT_EQ(
      report.AddOperand(std::make_unique<QORMfReportNamingStructure>(0, QORBaseUnknown_var(), QORBaseUnknown_var())),
      2);
  EXPECT_THROW(report.AddOperand(nullptr), QORThrown);
  // Operands are numbered from 1, so 2 is the last one, while 0 and 3 lie outside and raise an
  // error.
  EXPECT_NE(report.GetOperand(2), nullptr);
  EXPECT_THROW(report.GetOperand(3), QORThrown);
  EXPECT_THROW(report.GetOperand(0), QORThrown);
  EXPECT_THROW(report.SetCurrentConfig(nullptr), QORThrown);
  EXPECT_THROW(report.SetCurrentProcReport(nullptr), QORThrown);
  report.DeleteProcReport();
}

TEST_F(GeomElemProcReport, ABlocTellsTheBooleanOperationItWasGiven) {
  auto& report = ReportOf(pad_);
  report.PushProcReportBloc();
  // The recorder has to exist before the call whose code it should catch.
  QORBreadcrumbRecorder recorder;
  int boolOper = 0;
  QORISpecObject_var feature;
  // Nothing has been set in this bloc, so the answer is the marker for that, with a code left
  // behind, and no error is raised.
  report.GetBoolOperAndFeatureRef(boolOper, feature);
  EXPECT_EQ(boolOper, QORMfGeomElemProcReport::kBoolOperNotSet);
  EXPECT_TRUE(recorder.Has(-1812));

  report.SetBoolOperAndFeatureRef(2, pocket_);
  report.GetBoolOperAndFeatureRef(boolOper, feature);
  EXPECT_EQ(boolOper, 2);
  EXPECT_EQ(feature, pocket_);
  // The first argument chooses whose feature is reported: 0 and 1 give the pad that owns the
  // report, 2 gives the feature passed in. That is why 2 with an empty feature raises an error, as
  // does the unknown choice 5.
  EXPECT_EQ(report.GetReportedFeature(0, pocket_), pad_);
  EXPECT_EQ(report.GetReportedFeature(1, pocket_), pad_);  // no in/out access: the feature itself
  EXPECT_EQ(report.GetReportedFeature(2, pocket_), pocket_);
  EXPECT_THROW(report.GetReportedFeature(2, QORISpecObject_var()), QORThrown);
  EXPECT_THROW(report.GetReportedFeature(5, pocket_), QORThrown);
  report.DeleteProcReport();
}

TEST_F(GeomElemProcReport, TranslationRulesReachTheTopologicalReport) {
  auto& report = ReportOf(pad_);
  QORBreadcrumbRecorder recorder;
  // The rules live in the topological report, which exists only once a host report has been
  // created, so before that the call fails.
  EXPECT_EQ(report.SetProcTranslateRule(1), E_FAIL);
  EXPECT_TRUE(recorder.Has(3001));
  QORProcReport* host = Open(pad_, {});
  EXPECT_EQ(report.SetProcTranslateRule(1), S_OK);
  // Entry 21 shows which rule is in force: 5 under rule 1, 6 under rule 2, and back to 0 under
  // rule 0.
  EXPECT_EQ(host->GetTopReport()->GetTranslateRule(21), 5);
  EXPECT_EQ(report.SetProcTranslateRule(2), S_OK);
  EXPECT_EQ(host->GetTopReport()->GetTranslateRule(21), 6);
  EXPECT_EQ(report.SetProcTranslateRule(0), S_OK);
  EXPECT_EQ(host->GetTopReport()->GetTranslateRule(21), 0);
  // Rule 3 does not exist and is refused with a code of its own, different from that of the
  // missing report.
  EXPECT_EQ(report.SetProcTranslateRule(3), E_FAIL);
  EXPECT_TRUE(recorder.Has(3012));
  report.DeleteProcReport();
}

TEST_F(GeomElemProcReport, JournalsAndExtractedNodesGoToTheCurrentReport) {
  auto& report = ReportOf(pad_);
  QORBreadcrumbRecorder recorder;
  report.InsertRZLJournalList(nullptr);
  EXPECT_TRUE(recorder.Has(4001));
  // Refused for want of a current journal, the journal is freed rather than lost.
  CountedJournal::destroyed = 0;
  report.InsertRZLJournalList(std::make_unique<CountedJournal>(part_.configuration.Get()));
  EXPECT_TRUE(recorder.Has(4002));
  EXPECT_EQ(CountedJournal::destroyed, 1);

  QORProcReport* host = Open(pad_, {});
  // The report hands out the journal of the host report itself, so what an operation writes to it
  // reaches the store directly.
  EXPECT_EQ(report.GetRZLJournalList(), host->GetRZLJournal());
  report.InsertRZLJournalList(std::make_unique<QORRZLJournalList>(part_.configuration.Get()));
  // The inserted list counts as one node of the current journal.
  EXPECT_EQ(host->GetRZLJournal()->GetNbNodes(), 1);
  report.DeleteProcReport();
  EXPECT_EQ(report.GetRZLJournalList(), nullptr);
}

TEST_F(GeomElemProcReport, StoresWithoutResultOrReportFailAndKeepTheBlocOpen) {
  auto& report = ReportOf(pad_);
  QORBreadcrumbRecorder recorder;
  QORBaseUnknown_var none;
  // No bloc is open either, but the code is that of the missing result, so the result is checked
  // first.
  EXPECT_EQ(report.StoreProcReport(none), E_FAIL);
  EXPECT_TRUE(recorder.Has(3101));
  report.PushProcReportBloc();
  QORBaseUnknown_var body(NamingPart::Body(part_.Sketch(1, 0, 0, 10, 10)));
  // The body is valid now and a bloc is open, but no host report was created in it, which gives a
  // different code.
  EXPECT_EQ(report.StoreProcReport(body), E_FAIL);
  EXPECT_TRUE(recorder.Has(3103));
  // A failed store does not close the bloc, so the caller still has to delete the report.
  EXPECT_EQ(report.GetCurrentProcReportBloc(), 1);
  EXPECT_EQ(report.Store(pad_, nullptr, nullptr, 1, nullptr, 0, 1, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(3301));
  report.DeleteProcReport();
}

TEST_F(GeomElemProcReport, APartialBridgeStoresNothingSoItRefusesAndDropsTheOpenReport) {
  auto& report = ReportOf(pad_);
  QORBreadcrumbRecorder recorder;
  Open(pad_, {});
  QORListPtrQORBrpObject first, second;
  EXPECT_EQ(report.StoreReportWithPartialBridge({}, 0, first, second), E_FAIL);
  EXPECT_TRUE(recorder.Has(12345, "QORMfGeomElemProcReport::StoreReportWithPartialBridge on passe par ici"));
  // Unlike the failed stores above, this refusal closes the bloc itself, so the caller finds
  // nothing left to delete.
  EXPECT_EQ(report.GetCurrentProcReportBloc(), 0);
  EXPECT_EQ(report.GetCurrentProcReport(), nullptr);
}

TEST(ReportNamingHelper, ACellIsKeyedUnlessItsKeyIsNoneAndABareObjectNamesNothing) {
  NamingPart part;
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 10, 10);
  // A rectangular sketch has a single face, found at index 1 because the list counts from 1.
  QORBaseUnknown_var face(NamingPart::Body(sketch)->GetAllCells(2)[1]);
  // The helper is made without a feature: a cell can be named from its own geometry.
  QORMfReportNamingHelper helper{QORBaseUnknown_var()};
  int keyUsed = -1;
  // The null journal does no harm here, as a plain cell is not journalled.
  std::unique_ptr<QORMfReportNamingStructure> plain(
      helper.CreateNamingStructure(nullptr, part.graph, face, MfKeyNone, {}, {}, nullptr, keyUsed));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->GetGeometry(), face);
  EXPECT_TRUE(plain->GetAssociatedObjects().empty());
  EXPECT_EQ(keyUsed, 0);

  std::unique_ptr<QORMfReportNamingStructure> keyed(
      helper.CreateNamingStructure(nullptr, part.graph, face, MfKeyTop, {}, {}, nullptr, keyUsed));
  ASSERT_EQ(keyed->GetAssociatedObjects().size(), 1u);
  // The last argument reports whether the key was applied: 0 for the call without a key, 1 for
  // this one.
  EXPECT_EQ(keyUsed, 1);

  // A configuration is neither a cell nor a feature, so the answer is null and no error is raised.
  // Callers must be ready for that.
  EXPECT_EQ(helper.CreateNamingStructure(nullptr, part.graph, part.configuration, MfKeyTop, {}, {}, nullptr, keyUsed),
            nullptr);
}
