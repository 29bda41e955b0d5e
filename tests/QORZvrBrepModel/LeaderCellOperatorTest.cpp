// The leader cell operator on the edges of a real surface, and the forwarders of the move interface. The surface's
// border edges are no branch of an intersection, and the surface says nothing of its inputs: a run of the first
// algorithm finds the creating features of its edges but no leader among them, and a run of another lets the
// surface lead and chooses among its edges by geometry, having no operands to rank them by.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORZvrLeaderCellOperator.h"
#include "Kivaform/QORZvrBrepModel/src/QORZvrOperandRanking.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

class LeaderCell : public ::testing::Test {
 protected:
  void SetUp() override { part.Update(); }
  QORListPtrQORCell Edges() const {
    return {As<QORCell>(pad.EdgeAt({50, 0, 20}).cell).Get(), As<QORCell>(pad.EdgeAt({100, 25, 20}).cell).Get()};
  }
  QORIZviMechanicalFeature_var Selecting() const { return As<QORIZviMechanicalFeature>(pad.Spec()); }

  Workbench::Part part;
  /// A geometrical element, in which its edges decode.
  Workbench::Feature pad =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 100, 0).Line(100, 0, 100, 50)), 20);
  QORHandle<QORZvrLeaderCellOperator> leader = QORMake<QORZvrLeaderCellOperator>();
};

}  // namespace

TEST_F(LeaderCell, ARunNeedsAnAlgorithmVersionAndASelection) {
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(leader->SetSelectingFeatureAndCells(QORIZviMechanicalFeature_var(), Edges()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9202, "Erreur QORZvrLeaderCellOperator::SetSelectingFeatureAndCells"));
  EXPECT_EQ(leader->SetSelectingFeatureAndCells(Selecting(), {}), E_FAIL);
  EXPECT_TRUE(recorder.Has(9203));

  ASSERT_EQ(leader->SetSelectingFeatureAndCells(Selecting(), Edges()), S_OK);
  EXPECT_EQ(leader->Run(), E_FAIL);
  EXPECT_EQ(recorder.Codes().back(), 91004);
  EXPECT_FALSE(recorder.Has(9502));

  QORCell_var cell;
  QORIZviMechanicalFeature_var feature;
  EXPECT_EQ(leader->GetLeaderCell(cell), E_FAIL);
  EXPECT_TRUE(recorder.Has(91101, "Erreur QORZvrLeaderCellOperator::GetLeaderCell"));
  EXPECT_EQ(leader->GetLeaderFeature(feature), E_FAIL);
  EXPECT_TRUE(recorder.Has(91201));
}

TEST_F(LeaderCell, TheEdgesOfASurfaceWithoutDescribedInputsHaveNoLeaderFeature) {
  ASSERT_EQ(leader->SetSelectingFeatureAndCells(Selecting(), Edges()), S_OK);
  leader->SetAlgoVersion(QORZvrLeaderCellOperator::AlgoVersion1);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(leader->Run(), E_FAIL);
  std::vector<int> codes = recorder.Codes();
  ASSERT_GE(codes.size(), 2u);
  codes.erase(codes.begin(), codes.end() - 2);
  EXPECT_EQ(codes, (std::vector<int>{9815, 91002}));
  EXPECT_FALSE(recorder.Has(9505, "Erreur QORZvrLeaderCellOperator::RetrieveCreatingFeature"));
  QORCell_var cell;
  EXPECT_EQ(leader->GetLeaderCell(cell), E_FAIL);
}

TEST_F(LeaderCell, WithoutBranchEdgesTheSurfaceLeadsWithItsEdgeNearestTheCentreOfItsBox) {
  // The box of the surface runs from (0, 0, 0) to (100, 50, 20): the top edge of the long side passes 27 mm
  // from its centre, that of the short side 51 mm. Either order of the selection gives the same edge.
  const QORListPtrQORCell edges = Edges();
  for (const QORListPtrQORCell& selection : {edges, QORListPtrQORCell{edges[2], edges[1]}}) {
    ASSERT_EQ(leader->SetSelectingFeatureAndCells(Selecting(), selection), S_OK);
    leader->SetAlgoVersion(static_cast<QORZvrLeaderCellOperator::AlgoVersion>(2));
    QORBreadcrumbRecorder recorder;
    ASSERT_EQ(leader->Run(), S_OK);
    QORCell_var cell;
    ASSERT_EQ(leader->GetLeaderCell(cell), S_OK);
    EXPECT_EQ(cell.Get(), edges[1]);
    QORIZviMechanicalFeature_var feature;
    ASSERT_EQ(leader->GetLeaderFeature(feature), S_OK);
    EXPECT_EQ(As<QORISpecObject>(feature), pad.Spec());
    // The case of the geometric choice: nearest the centre of the box, the default mode of the setting.
    EXPECT_TRUE(recorder.Has(-12, "QORZvrLeaderCellOperator::FindLeaderCell ChooseCase"));
  }
}

/// Runs under SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO 1, read once a process.
class LeaderCellWithoutFallback : public LeaderCell {
 protected:
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO", "1", 1);
  }
  static void TearDownTestSuite() { unsetenv("SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO"); }
};

TEST_F(LeaderCellWithoutFallback, WithoutBranchEdgesNoCreatingFeatureMayLead) {
  QOR_TEST_IN_OWN_PROCESS();
  ASSERT_EQ(leader->SetSelectingFeatureAndCells(Selecting(), Edges()), S_OK);
  leader->SetAlgoVersion(static_cast<QORZvrLeaderCellOperator::AlgoVersion>(2));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(leader->Run(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9813, "Erreur QORZvrLeaderCellOperator::FindLeaderFeature"));
  QORCell_var cell;
  EXPECT_EQ(leader->GetLeaderCell(cell), E_FAIL);
}

TEST(LeaderCellRanking, ACandidateWithAWorseFirstOperandNeverWinsOnItsSecond) {
  // Three building operands; each candidate gives the positions of its first and second intersected operands.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> candidates;
    int firstHolders, byFirst, secondHolders, bySecond;
  };
  const Case cases[] = {
      {"a better first operand restarts the second", {{2, 1}, {1, 2}, {1, 3}}, 2, 2, 1, 2},
      {"a tie on both after the restart is no choice", {{2, 1}, {1, 2}, {1, 2}}, 2, 2, 2, 2},
      {"one candidate on the best first operand", {{2, 1}, {1, 3}}, 1, 2, 1, 2},
      {"the last operand when no candidate has an earlier one", {{3, 1}}, 1, 1, 1, 1},
      {"the same first operand, the second decides", {{1, 3}, {1, 2}}, 2, 1, 1, 2},
  };
  for (const Case& c : cases) {
    QORZvrOperandRanking ranking(3);
    for (std::size_t i = 0; i < c.candidates.size(); ++i)
      ranking.Rank(static_cast<int>(i) + 1, c.candidates[i].first, c.candidates[i].second);
    EXPECT_EQ(ranking.firstHolders, c.firstHolders) << c.what;
    EXPECT_EQ(ranking.byFirst, c.byFirst) << c.what;
    EXPECT_EQ(ranking.secondHolders, c.secondHolders) << c.what;
    EXPECT_EQ(ranking.bySecond, c.bySecond) << c.what;
  }
}

TEST(MoveForwarders, AnObjectWithoutMoveInterfaceIsNeitherMovedNorListed) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORBaseUnknown_var body = pad.Result();
  EXPECT_EQ(QORMfHasMoveInterface(body), 0);
  QORListValQORBaseUnknown_var objects{body};
  EXPECT_EQ(QORMfGetMovableObjects(body, objects), E_FAIL);
  EXPECT_EQ(objects.Size(), 1);
  EXPECT_EQ(QORMfApplyMove(body, QORMathTransformation()), E_FAIL);
  EXPECT_EQ(QORMfGetMovableObjects(QORBaseUnknown_var(), objects), E_FAIL);
}

TEST(MoveForwarders, AnAccessListsWhatMovesInItsPlace) {
  Workbench::Part part;
  Workbench::Feature pad =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 100, 0).Line(100, 0, 100, 50)), 20);
  part.Update();
  const QORIBRepAccess_var access = QORBRepDecode(QORCell_var(As<QORCell>(pad.FaceAt({50, 0, 10}).cell).Get()),
                                                  As<QORIGeometricalElement>(pad.Spec()));
  ASSERT_TRUE(access);
  const QORBaseUnknown_var object = access;
  EXPECT_EQ(QORMfHasMoveInterface(object), 1);
  const QORBaseUnknown_var stale = pad.Result();
  QORListValQORBaseUnknown_var objects{stale};
  EXPECT_EQ(QORMfGetMovableObjects(object, objects), S_OK);
  EXPECT_EQ(objects.Locate(stale), 0);
  EXPECT_EQ(QORMfApplyMove(object, QORMathTransformation()), S_OK);
}
