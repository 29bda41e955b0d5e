// The grouping information of a real result body: a block whose top a slot cuts in two, grouped by its naming
// and by its B-rep accesses.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIZviBodyGroupingInformation.h"
#include "Host/Naming/QORBrpGraphContainerExt.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMonitorPoint.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrWithBATopoGroupOperator.h"
#include "Kivaform/QORZvrBrepModel/QORIZvrBodyGroupingInformationPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Operator = QORGNVirtualTopoGroupOperator;
// Breadcrumb texts that the tests look up together with a code. The public
// ComputeGroupingInformation and GetSameGroup leave these same Priv texts, so one constant serves
// both ways of calling.
constexpr const char* kCompute = "QORZviBodyGroupingInformationExt::ComputeGroupingInformationPriv";
constexpr const char* kSameGroup = "QORZviBodyGroupingInformationExt::GetSameGroupPriv";

/// A block of 100 x 50 x 20 with a slot 20 wide and 5 deep across its top, from front to back.
class BodyGrouping : public ::testing::Test {
 protected:
  // The pad is built first because the slot's sketch lies on its top face. The sketch runs from y
  // = -10 to y = 60 while the block spans 0 to 50, so the cut passes through both sides and leaves
  // two top faces at z = 20: x from 0 to 40 and x from 60 to 100.
  void SetUp() override {
    const auto pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    slot_ = part_.Pocket(part_.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, -10, 60, 60)), 5);
    part_.Update();
    // Taken after the second update, so this is the body that already has the split top.
    // Grouping() and Priv() both start from this one body, and what one call computes is still
    // there when a later call asks for it again.
    body_ = slot_.Result();
  }
  // Dimension 2 looks for a face, 1 for an edge, and any other value for a vertex. The point has
  // to lie on the slot's result: {20, 25, 20} gives the left piece of the top. A null return means
  // the found cell is no QORTopology, which the first test checks before using it.
  QORTopology* CellAt(short dimension, const QORMathPoint& point) const {
    const Workbench::Element element = dimension == 2   ? slot_.FaceAt(point)
                                       : dimension == 1 ? slot_.EdgeAt(point)
                                                        : slot_.VertexAt(point);
    return dynamic_cast<QORTopology*>(element.cell.Get());
  }
  QORIZviBodyGroupingInformation_var Grouping() const { return As<QORIZviBodyGroupingInformation>(body_); }
  QORIZvrBodyGroupingInformationPriv_var Priv() const { return As<QORIZvrBodyGroupingInformationPriv>(body_); }
  // The graph is found through the body's factory, as needed by a test that drives an operator
  // directly instead of through the body.
  QORBrpScope* ScopeOfBody() const {
    QORBrpGraph* graph = QORBrpGraphContainerExt::FindGraphOfFactory(body_->GetFactory());
    return QORMfGNServices::GetScopeBody(nullptr, body_, graph);
  }

  Workbench::Part part_;
  Workbench::Feature slot_;
  QORBody_var body_;
  QORBreadcrumbRecorder crumbs_;
};

}  // namespace

TEST_F(BodyGrouping, ThePiecesOfTheSplitTopAreOneGroupAndAnUntouchedFaceIsItsOwn) {
  QORTopology* left = CellAt(2, {20, 25, 20});
  QORTopology* right = CellAt(2, {80, 25, 20});
  QORTopology* bottom = CellAt(2, {50, 25, 0});
  ASSERT_TRUE(left && right && bottom);
  ASSERT_TRUE(Grouping());
  QORListPtrQORTopology group;
  EXPECT_EQ(Grouping()->GetSameGroup(left, group), E_FAIL) << "nothing is grouped before the computation";
  EXPECT_TRUE(crumbs_.Has(9101, kSameGroup));

  ASSERT_EQ(Grouping()->ComputeGroupingInformation(), S_OK);
  ASSERT_EQ(Grouping()->GetSameGroup(left, group), S_OK);
  EXPECT_EQ(group.Size(), 2);
  EXPECT_TRUE(group.Locate(left) && group.Locate(right));
  // Emptied so that the equality below sees only the answer for the bottom face, whether or not
  // the query appends to its list.
  group.RemoveAll();
  ASSERT_EQ(Grouping()->GetSameGroup(bottom, group), S_OK);
  EXPECT_EQ(group, (QORListPtrQORTopology{bottom}));

  // Each kind of grouping is computed once.
  EXPECT_EQ(Grouping()->ComputeGroupingInformation(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9006, kCompute));
}

TEST_F(BodyGrouping, RestrictedToFacesAndEdgesLeavesVerticesOut) {
  // The restriction is set before the computation, since it limits which cells the run takes in.
  Priv()->RestrictComputeToFacesAndEdgesPriv();
  ASSERT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByOrigin), S_OK);
  QORListPtrQORTopology group;
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByOrigin, CellAt(1, {50, 0, 0}), group), S_OK);
  // The code is 9111 here, not the 9101 given before any computation: a grouping exists, but this
  // vertex is not in it.
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByOrigin, CellAt(0, {0, 0, 0}), group), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9111, kSameGroup));
}

TEST_F(BodyGrouping, EachKindOfOperatorIsMadeOnceAndTheOptionZeroMakesNone) {
  EXPECT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupNone), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9007, kCompute));
  // The B-rep-access operator is kept whatever its run gave; a second one is refused.
  Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByBRepAccess);
  // Cleared so that the 9005 checked below can only come from the second request. The first one's
  // return value is left unchecked on purpose, as the operator is kept either way.
  crumbs_.Clear();
  EXPECT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByBRepAccess), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9005, kCompute));
  // The naming operator comes beside it.
  EXPECT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunFollowedOnly, Operator::GroupByOrigin), S_OK);
  QORListPtrQORTopology group;
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByOrigin, CellAt(2, {20, 25, 20}), group), S_OK);
}

TEST_F(BodyGrouping, ABodyOutsideAnyNamingGraphHasNoScopeToGroupBy) {
  // This body lives in a bare geometry factory of its own rather than in a part. It still offers
  // the grouping interface, so the failure comes from the computation and not from a missing
  // interface.
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  const QORBody_var loose = factory->CreateBody();
  EXPECT_EQ(As<QORIZviBodyGroupingInformation>(loose)->ComputeGroupingInformation(), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9002, kCompute));
}

// ---- Grouping by B-rep accesses --------------------------------------------------------------------------

namespace {

constexpr const char* kNotDecoded = "QORZvrWithBATopoGroupOperator::RunTopoGroupOperator NbErrorDecode";

}  // namespace

TEST_F(BodyGrouping, ByAccessEachCellIsTheGroupOfTheAccessThatDecodesIt) {
  ASSERT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByBRepAccess), S_OK);
  // Vertices, edges and faces only: dimension 3 is left out because the volume has no access and
  // so no group to ask for.
  for (short dimension = 0; dimension <= 2; ++dimension)
    for (QORCell* cell : body_->GetAllCells(dimension)) {
      QORListPtrQORTopology group;
      ASSERT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, cell, group), S_OK) << dimension;
      EXPECT_EQ(group, (QORListPtrQORTopology{cell})) << dimension;
    }
  // Unlike the naming's grouping, the two halves of the split top are apart.
  QORListPtrQORTopology left;
  ASSERT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, CellAt(2, {20, 25, 20}), left), S_OK);
  EXPECT_FALSE(left.Locate(CellAt(2, {80, 25, 20})));
  // The volume has no access: it is counted, not a failure.
  EXPECT_TRUE(crumbs_.Has(-1, kNotDecoded));
  EXPECT_FALSE(crumbs_.Has(9012, kCompute));
}

TEST_F(BodyGrouping, ByAccessFollowedOnlyGroupsWhatTheNamingFollows) {
  // The same grouping as in the previous test but with the other run option, so the bottom face
  // still answers while the plain edge no longer does.
  ASSERT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunFollowedOnly, Operator::GroupByBRepAccess), S_OK);
  QORListPtrQORTopology group;
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, CellAt(2, {50, 25, 0}), group), S_OK);
  // An edge between two faces of a solid has no node of its own.
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, CellAt(1, {50, 0, 0}), group), E_FAIL);
  EXPECT_FALSE(crumbs_.Has(-1, kNotDecoded)) << "the volume is no followed topology";
}

TEST_F(BodyGrouping, ByAccessRestrictedToFacesAndEdgesLeavesVerticesOut) {
  Priv()->RestrictComputeToFacesAndEdgesPriv();
  ASSERT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByBRepAccess), S_OK);
  QORListPtrQORTopology group;
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, CellAt(1, {50, 0, 0}), group), S_OK);
  EXPECT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, CellAt(0, {0, 0, 0}), group), E_FAIL);
  EXPECT_FALSE(crumbs_.Has(-1, kNotDecoded)) << "the volume is left out before it is decoded";
}

TEST_F(BodyGrouping, ByAccessTheOperatorRefusesBadOptionsAndAMissingTable) {
  struct Case {
    Operator::OptionForRun run;
    Operator::OptionForGrouping grouping;
    bool initialised;
    int code;
  };
  QORBrpScope* scope = ScopeOfBody();
  // Each row isolates one refusal. The first operator is also uninitialised, yet gives 9201, so
  // the run option is tested before the table. The second has its table but the wrong grouping.
  // The third has valid options, and only the missing table is left to give 9203.
  for (const Case& test : {Case{Operator::RunNone, Operator::GroupByBRepAccess, false, 9201},
                           Case{Operator::RunAllCells, Operator::GroupByOrigin, true, 9202},
                           Case{Operator::RunFollowedOnly, Operator::GroupByBRepAccess, false, 9203}}) {
    const auto op = QORMake<QORZvrWithBATopoGroupOperator>();
    if (test.initialised) {
      ASSERT_EQ(op->InitializeTopoGroupOperator(body_.Get(), scope), S_OK);
    }
    // Drops whatever the initialisation left, because the next check compares the whole list of
    // codes and expects exactly one.
    crumbs_.Clear();
    EXPECT_EQ(op->RunTopoGroupOperator(test.run, test.grouping), E_FAIL) << test.code;
    EXPECT_EQ(crumbs_.Codes(), (std::vector<int>{test.code}));
    QORListPtrQORTopology group;
    // A refused run leaves nothing to query, even for a face that a successful run would group.
    EXPECT_EQ(op->GetSameGroup(Operator::GroupByBRepAccess, CellAt(2, {50, 25, 0}), group), E_FAIL);
  }
  const auto made = QORMake<QORZvrWithBATopoGroupOperator>();
  EXPECT_STREQ(made->IsA(), "QORZvrWithBATopoGroupOperator");
  EXPECT_TRUE(made->IsAKindOf("QORBaseUnknown"));
}

TEST_F(BodyGrouping, ByAccessWithTheDebugSwitchesTheLoopsAreTimedAndTheAnswersTheSame) {
  QOR_TEST_IN_OWN_PROCESS();
  // Switches are read once a process: this test runs in a process of its own.
  QORSetEnv("GN_EMPTY_HTAB_LOCATE", "1");
  QORSetEnv("GN_DBG_ACTIVE_PCS", "1");
  // The count is compared as a difference, so timings recorded earlier in the process do not
  // matter. The run is expected to add exactly two.
  const std::int64_t before = QORGetMonitorPoint("JT01PERF").count;
  ASSERT_EQ(Priv()->ComputeGroupingInformationPriv(Operator::RunAllCells, Operator::GroupByBRepAccess), S_OK);
  EXPECT_EQ(QORGetMonitorPoint("JT01PERF").count, before + 2);
  QORTopology* face = CellAt(2, {50, 25, 0});
  QORListPtrQORTopology group;
  ASSERT_EQ(Priv()->GetSameGroupPriv(Operator::GroupByBRepAccess, face, group), S_OK);
  EXPECT_EQ(group, (QORListPtrQORTopology{face}));
  // The emptied tables of the scope are built again when next asked.
  QORListPtrQORBrpObject nodes;
  // The lists count from 1, so nodes[1] is the single node found for the face. A position above 0
  // means that the scope located it.
  EXPECT_EQ(ScopeOfBody()->FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes), 1);
  EXPECT_GT(ScopeOfBody()->LocateMyNode(nodes[1]), 0);
}
