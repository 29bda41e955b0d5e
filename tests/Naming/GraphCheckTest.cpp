// What a naming graph says of itself: its object kinds, its numbers, its consistency check and its dumps.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Host/Naming/QORBrpGNObjectManager.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportScopeElt.h"
#include "Host/Runtime/QORTrace.h"

// Looks at a naming graph through what it reports of itself: the kinds of object it follows, the
// numbers of graphs and bridges, its consistency check and its text dumps. Each test builds small
// graphs from scopes and nodes, then compares counts, dump lines or traced text.
TEST(GraphObjectManager, RegistersCellsAndDomainsAsTheSettingsFollowThem) {
  QORBrpGraph graph;
  const QORBrpGNObjectManager followed(graph);
  ASSERT_EQ(followed.GetKinds().size(), 2u);
  EXPECT_EQ(followed.GetKinds()[0].name, QORString("Cell"));
  EXPECT_EQ(followed.GetKinds()[0].topologyType, QORBrpScope::Cells);
  EXPECT_EQ(followed.GetKinds()[1].topologyType, QORBrpScope::Domains);
  EXPECT_EQ(followed.GetMode(QORBrpScope::Cells), 1);
  EXPECT_EQ(followed.GetMode(QORBrpScope::Domains), 2);
  // Managers are built anew after the setting changes. Domains then get mode 0, the same answer as
  // the unregistered type 7.
  graph.GetSettings().followDomains = false;
  EXPECT_EQ(QORBrpGNObjectManager(graph).GetMode(QORBrpScope::Domains), 0);
  EXPECT_EQ(QORBrpGNObjectManager(graph).GetMode(7), 0);
}

TEST(GraphCheck, NumbersGraphsAndBridgesAndFindsForeignNodes) {
  QORBrpGraph graph, other;
  EXPECT_NE(graph.GetNumber(), other.GetNumber());
  QORBrpScope* source = graph.CreateScope(1u);
  QORBrpScope* copy = graph.CreateScope(2u);
  QORBrpObject* node = source->CreateNode();
  copy->CreateNode()->AddFather(node);
  EXPECT_EQ(graph.GetBridge(copy), nullptr);
  QORBrpBridge* first = graph.CreateBridge(copy, source, 2);
  QORBrpBridge* second = graph.CreateBridge(source, copy, 4);
  EXPECT_EQ(first->GetNumber(), 1);
  EXPECT_EQ(second->GetNumber(), 2);
  EXPECT_EQ(graph.CheckItAll(), 0);

  QORListValQORUnicodeString lines;
  first->Dump(lines);
  // Lists count from 1: the first line names the bridge and its type, the second the two scopes it
  // joins.
  ASSERT_EQ(lines.Size(), 3);
  EXPECT_EQ(lines[1], QORUnicodeString("bridge 1 of type 2"));
  EXPECT_EQ(lines[2], QORUnicodeString(("from scope " + std::to_string(copy->GetKey()) + " to imported scope " +
                                        std::to_string(source->GetKey()))
                                           .c_str()));

  // The check found nothing so far. Now a scope of this graph lists a node that another graph
  // created, which it must count and trace.
  copy->AddToScope(other.CreateScope(3u)->CreateNode());
  std::string written;
  QORTrace* channel = QORTrace::Find("GNReportCheck");
  ASSERT_NE(channel, nullptr);
  channel->Activation() = 1;
  channel->RedirectOutput(&written);
  const int before = QORReportScopeElt::ReportTrace(1);
  EXPECT_GE(graph.CheckItAll(), 1);
  QORReportScopeElt::ReportTrace(before);
  // The channel writes into a local string, so it has to be turned away from it before the test
  // returns.
  channel->RedirectOutput(nullptr);
  EXPECT_NE(written.find("of another graph"), std::string::npos) << written;
}

TEST(GraphCheck, DumpsScopesAtLevelTwoAndNodesAtLevelThree) {
  QORBrpGraph graph;
  QORBrpScope* scope = graph.CreateScope(5u);
  scope->CreateNode();
  std::ostringstream scopes, nodes;
  graph.Dump(scopes, 2);
  graph.Dump(nodes, 3);
  EXPECT_NE(scopes.str().find("scope " + std::to_string(scope->GetKey()) + " #5 live, 1 nodes"), std::string::npos)
      << scopes.str();
  // Level 2 stops at the scope lines with their node counts; level 3 adds a line for the node.
  EXPECT_EQ(scopes.str().find("    node "), std::string::npos);
  EXPECT_NE(nodes.str().find("    node "), std::string::npos) << nodes.str();
  EXPECT_EQ(QORBrpGraph::GetModifCtr(), 0);
}
