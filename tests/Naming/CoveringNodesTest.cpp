// The numbers the naming library gives on a node's history, and the search for the nearest covering above it.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportGNAccess.h"

namespace {

class CoveringNodes : public ::testing::Test {
 protected:
  using Type = QORReportNodeType;
  QORBrpObject* Node(QORBrpScope* scope, Type type, std::initializer_list<QORBrpObject*> fathers) {
    QORBrpObject* node = scope->CreateNode();
    node->SetReportNodeType(type);
    for (QORBrpObject* father : fathers) node->AddFather(father);
    return node;
  }

  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* first = graph->CreateScope(1u);
  QORBrpScope* second = graph->CreateScope(2u);
  QORBrpScope* third = graph->CreateScope(3u);
  QORBrpObject* a1 = Node(first, Type::Generation, {});
  QORBrpObject* a2 = Node(first, Type::Generation, {});
  QORBrpObject* cover = Node(second, Type::Covering, {a1, a2});
  QORBrpObject* modified = Node(second, Type::Modification, {a1});
  QORBrpObject* pseudo = Node(third, Type::PseudoCovering, {modified, cover});
  QORBrpObject* last = Node(third, Type::Modification, {pseudo});
};

}  // namespace

TEST_F(CoveringNodes, ACoveringCountsTheNodesItCovers) {
  struct {
    QORBrpObject* node;
    int type, fathers, sons, covers, covered;
  } const cases[] = {
      {a1, 1, 0, 2, 0, 0},     {cover, 3, 2, 1, 1, 2}, {modified, 0, 1, 1, 0, 0},
      {pseudo, 4, 2, 1, 1, 2}, {last, 0, 1, 0, 0, 0},
  };
  for (const auto& expected : cases) {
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
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(last), pseudo);
  // The pseudo-covering's own fathers: the modification first, then the covering beside it.
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(pseudo), cover);
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(cover), nullptr);
  EXPECT_EQ(QORReportGNAccess::SearchFirstCoveringFather(nullptr), nullptr);
}
