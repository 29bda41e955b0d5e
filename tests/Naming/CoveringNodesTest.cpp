// The numbers the naming library gives on a node's history, and the search for the nearest covering above it.

#include <gtest/gtest.h>

#include "Host/Naming/QORReportGNAccess.h"
#include "tests/QORZvrBrepModel/HistoryGraph.h"

namespace {

using CoveringNodes = HistoryGraph;

}  // namespace

// GetNodeType returns the kind of a node and fills four counts, which a table checks on nodes of
// the shared history. For a covering with fathers, covers is 1 however many there are, and covered
// is their number: b5 has two fathers and gives 1 and 2, y has one and gives 1 and 1.
TEST_F(CoveringNodes, ACoveringCountsTheNodesItCovers) {
  struct {
    QORBrpObject* node;
    int type, fathers, sons, covers, covered;
  } const cases[] = {
      {a1, 1, 0, 2, 0, 0}, {b5, 3, 2, 0, 1, 2}, {y, 3, 1, 2, 1, 1}, {x1, 0, 1, 0, 0, 0}, {b2, 0, 1, 0, 0, 0},
  };
  for (const auto& expected : cases) {
    // No expected count is negative, so one that the call leaves unset shows as a mismatch.
    int fathers = -1, sons = -1, covers = -1, covered = -1;
    EXPECT_EQ(QORReportGNAccess::GetNodeType(expected.node, fathers, sons, covers, covered), expected.type);
    EXPECT_EQ(fathers, expected.fathers);
    EXPECT_EQ(sons, expected.sons);
    EXPECT_EQ(covers, expected.covers);
    EXPECT_EQ(covered, expected.covered);
  }
  QORBrpObject* lonely = Node(first, Type::Covering, {});
  int fathers = -1, sons = -1, covers = -1, covered = -1;
  EXPECT_EQ(QORReportGNAccess::GetNodeType(lonely, fathers, sons, covers, covered), 3);
  EXPECT_EQ(covers, 0) << "a covering without fathers covers nothing";
  EXPECT_EQ(QORReportGNAccess::GetNodeType(nullptr, fathers, sons, covers, covered), 6);
  EXPECT_EQ(fathers + sons + covers + covered, 0);
}

TEST_F(CoveringNodes, TheFirstCoveringFatherIsTheNearestAbove) {
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(x1), y);
  // Its fathers first: the covering beside the modification is found before anything above that one.
  QORBrpObject* join = Node(third, Type::PseudoCovering, {c1, b5});
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(join), b5);
  // A pseudo covering ends the search too: it stops at join, one step up, and does not go on to
  // b5.
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(Node(third, Type::Modification, {join})), join);
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(c1), nullptr);
  // b5 is a covering itself, but the search begins at the fathers, so a node is not its own
  // answer.
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(b5), nullptr);
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(nullptr), nullptr);
}
