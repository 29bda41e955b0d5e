// The trace of one scope in a later one: kept nodes stand for themselves, changed ones for their descendants.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScopeTrace.h"

TEST(BrpScopeTrace, KeptNodesStandForThemselvesAndChangedOnesForTheirNearestDescendants) {
  QORBrpGraph graph;
  QORBrpScope* pad = graph.CreateScope(10u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpObject* side = pad->CreateNode();
  pad->AssociateNode(top, QORMake<QORBaseUnknown>());
  pad->AssociateNode(side, QORMake<QORBaseUnknown>());

  // A pocket keeps the side and splits the top in two; a fillet then rounds one half.
  QORBrpScope* pocket = graph.CreateScope(11u);
  pocket->AddToScope(side);
  QORBrpObject* left = pocket->CreateNode();
  QORBrpObject* right = pocket->CreateNode();
  left->AddFather(top);
  right->AddFather(top);
  QORBrpScope* fillet = graph.CreateScope(12u);
  fillet->AddToScope(side);
  fillet->AddToScope(left);
  QORBrpObject* round = fillet->CreateNode();
  round->AddFather(right);

  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(QORBrpGetScopeTrace(pad, pocket, QORBrpTraceAllNodes, nodes), 3);
  EXPECT_EQ(nodes, (QORListPtrQORBrpObject{left, right, side}));
  nodes.RemoveAll();
  EXPECT_EQ(QORBrpGetScopeTrace(pad, fillet, QORBrpTraceAllNodes, nodes), 3);
  EXPECT_EQ(nodes, (QORListPtrQORBrpObject{left, round, side}));
  // A node already listed is not listed again.
  EXPECT_EQ(QORBrpGetScopeTrace(pocket, fillet, QORBrpTraceAllNodes, nodes), 0);
  EXPECT_EQ(QORBrpGetScopeTrace(pad, nullptr, QORBrpTraceAllNodes, nodes), 0);
  nodes.RemoveAll();
  EXPECT_EQ(QORBrpGetScopeTrace(pad, pad, QORBrpTraceCellNodes, nodes), 2);
}
