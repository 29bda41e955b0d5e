// The partition of a scope's nodes: the nodes that stand for one element together.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportPartitionOperator.h"
#include "tests/Naming/NamingPart.h"

// Builds by hand a small scope whose nodes are linked only by the faces they share, then asks the
// operator which nodes belong with a given one. The faces come from a real pad, while the nodes
// sit in a scope of their own, so the links are just those made here. The operator answers only
// after Initialize has accepted a scope.
TEST(PartitionOperator, GathersTheNodesThatShareAnElementThroughEachOther) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  QORBrpScope* scope = part.graph->CreateScope(5u);
  const QORBaseUnknown_var top(NamingPart::CellAt(pad, 2, 50, 25, 20));
  const QORBaseUnknown_var front(NamingPart::CellAt(pad, 2, 50, 0, 10));
  const QORBaseUnknown_var back(NamingPart::CellAt(pad, 2, 50, 50, 10));
  // first and second share the top, second and third the front; fourth stands alone on the back.
  QORBrpObject* first = scope->CreateNode();
  QORBrpObject* second = scope->CreateNode();
  QORBrpObject* third = scope->CreateNode();
  QORBrpObject* fourth = scope->CreateNode();
  scope->AssociateNode(first, top);
  scope->AssociateNode(second, top);
  scope->AssociateNode(second, front);
  scope->AssociateNode(third, front);
  scope->AssociateNode(fourth, back);

  const auto partition = QORMake<QORReportPartitionOperator>();
  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(partition->GetSamePartitionNodes(first, nodes), E_FAIL);
  EXPECT_EQ(partition->Initialize(nullptr), E_INVALIDARG);
  ASSERT_EQ(partition->Initialize(scope), S_OK);
  ASSERT_EQ(partition->GetSamePartitionNodes(first, nodes), S_OK);
  // first and third share no face; third is reached through second, which makes the count 3.
  ASSERT_EQ(nodes.Size(), 3);
  EXPECT_EQ(nodes[1], first);
  EXPECT_NE(nodes.Locate(third), 0);
  EXPECT_EQ(nodes.Locate(fourth), 0);

  // The list starts with third in it to show that a query appends: fourth lands behind it.
  QORListPtrQORBrpObject alone{third};
  ASSERT_EQ(partition->GetSamePartitionNodes(fourth, alone), S_OK);
  EXPECT_EQ(alone, (QORListPtrQORBrpObject{third, fourth}));
}
