// The nodes of a scope that share a label: a node without label shares it with none, and cells and domains
// share labels only within their kind.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportGNAccess.h"

// The count includes the node asked about, so two nodes labelled Line.1 give 2, with the other one
// second in the list.
TEST(SameLabel, NodesOfOneLabelAreFoundTogetherAndAnUnlabelledNodeAlone) {
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* scope = graph->CreateScope(std::uint32_t{1});
  QORBrpObject* first = scope->CreateNode();
  QORBrpObject* second = scope->CreateNode();
  QORBrpObject* bare = scope->CreateNode();
  // A second node without label. If two missing labels counted as equal, the question about bare
  // would give 2 and not 1.
  scope->CreateNode();
  first->SetLabel(QORString("Line.1"));
  second->SetLabel(QORString("Line.1"));

  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(QORReportGNAccess::GetNodesOfSameLabel(first, scope, nodes), 2);
  EXPECT_EQ(nodes[2], second);
  nodes = {};
  EXPECT_EQ(QORReportGNAccess::GetNodesOfSameLabel(bare, scope, nodes), 1);
  EXPECT_EQ(nodes[1], bare);
  nodes = {};
  // This scope has no nodes. Even the node asked about counts only where the scope lists it, hence
  // 0 and not 1.
  QORBrpScope* other = graph->CreateScope(std::uint32_t{2});
  EXPECT_EQ(QORReportGNAccess::GetNodesOfSameLabel(bare, other, nodes), 0) << "a scope that does not list it";
}

TEST(SameLabel, ACellAndADomainOfOneLabelAreEachAloneInTheirKind) {
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* scope = graph->CreateScope(std::uint32_t{1});
  QORBrpObject* face = scope->CreateNode();
  QORBrpObject* domain = scope->CreateNode();
  // Makes this node a domain while the other keeps the type it was created with; the label is the
  // same text on both, so only the kind can keep them apart.
  domain->SetTopologyType(1);
  face->SetLabel(QORString("1"));
  domain->SetLabel(QORString("1"));

  QORListPtrQORBrpObject nodes;
  ASSERT_EQ(QORReportGNAccess::GetNodesOfSameLabel(face, scope, nodes), 1);
  EXPECT_EQ(nodes[1], face);
  nodes = {};
  ASSERT_EQ(QORReportGNAccess::GetNodesOfSameLabel(domain, scope, nodes), 1);
  EXPECT_EQ(nodes[1], domain);
}
