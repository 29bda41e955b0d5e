// The dumps of naming nodes: the detail line of a node, its creating scope, its relations, its history and
// the scopes that share it, its colour records, its compact line, and the node lists and naming types.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <sstream>
#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using Dump = QORZvrBrepDump;

namespace {

// Runs the body under Capture and passes the text through Masked with "0x?"; the tests of this
// file compare that result and not the raw text.
template <class Body>
std::string Written(Body&& body) {
  return DumpTesting::Masked(DumpTesting::Capture(std::forward<Body>(body)), "0x?");
}

/// A pad on a rectangle: its scope's nodes came from the sketch's edges and its own caps.
class PadNodes : public testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    // The graph is taken from the part's feature and the pad's scope is then looked up in it, both
    // after Update. The fixture keeps plain pointers to them and deletes neither.
    graph_ = QORZvlGNServices::GetGraph(part_.PartFeature());
    scope_ = QORZvlGNServices::GetScope(pad_.Spec(), graph_, 0);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use scope_
    // without checking it again.
    ASSERT_NE(scope_, nullptr);
  }

  /// A node of the scope whose object has the dimension.
  QORBrpObject* NodeOfDimension(short dimension) const {
    for (QORBrpObject* node : scope_->GetNodes(QORBrpScope::Cells)) {
      // A node may have no associated object, so the count is tested before the first one is
      // fetched. Associated objects are numbered from 1.
      const auto* cell = node->GetNbAssociatedObjects() ? CellOf(node->GetAssociatedObject(1)) : nullptr;
      if (cell && cell->GetDimension() == dimension) return node;
    }
    // The first node that fits is returned, and null when there is none. Dimension 2 asks for a
    // face.
    return nullptr;
  }

  // The part is declared first and so destroyed last, after the feature and the pointers that
  // refer to its contents.
  Workbench::Part part_;
  Workbench::Feature pad_;
  QORBrpGraph* graph_ = nullptr;
  QORBrpScope* scope_ = nullptr;
};

TEST_F(PadNodes, ANodeOfTheDumpedScopeGetsNoCreatingScopeLine) {
  QORBrpObject* face = NodeOfDimension(2);
  ASSERT_NE(face, nullptr);
  // The missing creating scope line below means something just because the node was created in the
  // very scope that is passed to the dump.
  ASSERT_EQ(face->GetScope(), scope_);
  // The third argument selects the form of the dump: 1 gives the detail line, 3 the history and
  // the scopes of the node, 100 the compact line.
  const std::string inScope = Written([&] { Dump::DumpNode(face, scope_, 1, 0); });
  // Without a scope to compare with, the dump names the node's creating scope, and the body after
  // it.
  const std::string alone = Written([&] { Dump::DumpNode(face); });

  const std::string number = std::to_string(face->GetKey());
  EXPECT_EQ(inScope.rfind(".    node *" + number + " <", 0), 0u) << inScope;
  EXPECT_NE(inScope.find("(pointed objects :Cell)  [label : "), std::string::npos) << inScope;
  EXPECT_NE(inScope.find(" , Face> "), std::string::npos) << inScope;
  EXPECT_EQ(inScope.find(" - creatingScope : "), std::string::npos) << inScope;
  EXPECT_NE(inScope.find(".     - cells [ "), std::string::npos) << inScope;
  EXPECT_NE(alone.find(".  - creatingScope : *" + std::to_string(scope_->GetKey()) + "   <ToBeSaved> ,  "),
            std::string::npos)
      << alone;
  EXPECT_NE(alone.find(") , Body : "), std::string::npos) << alone;
}

TEST_F(PadNodes, ASideFaceNamesTheSketchEdgeItCameFrom) {
  QORBrpObject* side = nullptr;
  // A face node with fathers is taken as a side face. The loop does not stop at a match, so the
  // last such node is used.
  for (QORBrpObject* node : scope_->GetNodes(QORBrpScope::Cells))
    if (!node->GetFathers().empty() && CellOf(node->GetAssociatedObject(1))->GetDimension() == 2) side = node;
  ASSERT_NE(side, nullptr);
  const std::string text = Written([&] { Dump::DumpNode(side, scope_, 1, 0); });
  // The searched text stops after the first father's key, so further fathers may follow in the
  // brackets. GetFathers counts from 0, unlike GetAssociatedObject.
  EXPECT_NE(text.find("fathers [*" + std::to_string(side->GetFathers()[0]->GetKey())), std::string::npos) << text;
}

TEST_F(PadNodes, HistoryAndMembershipName) {
  QORBrpObject* face = NodeOfDimension(2);
  // Form 3 writes three things that are checked in turn: the walk back through the fathers, the
  // creating scope, and the list of scopes the node is in, where the creating one is marked CS.
  const std::string text = Written([&] { Dump::DumpNode(face, scope_, 3, 0); });
  EXPECT_NE(text.find(".  Histo nodes *" + std::to_string(face->GetKey())), std::string::npos) << text;
  // The walk names how each node came from its fathers.
  EXPECT_NE(text.find(" <-G"), std::string::npos) << text;
  EXPECT_NE(text.find(". CreatingScope : name,*BrpEle,#ele :  ("), std::string::npos) << text;
  EXPECT_NE(text.find(".  is in Scopes : (CS *" + std::to_string(scope_->GetKey()) + ",#"), std::string::npos) << text;
}

TEST(HistoryWalk, AModifiedFaceLeadsTheWalkOnToTheFaceItCameFrom) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The hole is placed on the pad's top face at the middle of the rectangle: 50 of 100, 25 of 50,
  // at the height 20.
  auto hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
  part.Update();
  // The scope is the hole's and not the pad's, and it is fetched after the second Update, which
  // brings the hole into the part.
  QORBrpScope* scope = QORZvlGNServices::GetScope(hole.Spec(), QORZvlGNServices::GetGraph(part.PartFeature()), 0);
  ASSERT_NE(scope, nullptr);
  QORBrpObject* modified = nullptr;
  int fathers = 0, sons = 0, covers = 0, covered = 0;
  // The order of the conditions matters: GetNodeType fills fathers, which the last condition then
  // reads. Type 0 with one father is the case the walk marks with <-M-, and the scope test keeps
  // out nodes created by another feature.
  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::Cells))
    if (node->GetScope() == scope && QORReportGNAccess::GetNodeType(node, fathers, sons, covers, covered) == 0 &&
        fathers == 1)
      modified = node;
  ASSERT_NE(modified, nullptr);
  const std::string text = Written([&] { Dump::DumpNode(modified, scope, 3, 0); });
  const std::string father = std::to_string(modified->GetFathers()[0]->GetKey());
  // For a modified node with key 12 whose father has key 5, the walk must begin "Histo nodes *12
  // <-M- *5".
  EXPECT_NE(text.find("Histo nodes *" + std::to_string(modified->GetKey()) + " <-M- *" + father), std::string::npos)
      << text;
}

TEST_F(PadNodes, TheCompactLineNamesTheKindAndTheBody) {
  QORBrpObject* face = NodeOfDimension(2);
  const std::string text = Written([&] { Dump::DumpNode(face, scope_, 100, 0); });
  // The compact line starts straight with the bracketed kind, without the leading dot and indent
  // of the detail line.
  EXPECT_EQ(text.rfind("[Face_", 0), 0u) << text;
  EXPECT_NE(text.find("(body_"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(PadNodes, TheCompactLineOfAGenerationFromOneFatherCountsItsSons) {
  QORBrpObject* side = nullptr;
  int fathers = 0, sons = 0, covers = 0, covered = 0;
  // Type 1 with one father is the case the compact line writes as <-CREATION-.
  for (QORBrpObject* node : scope_->GetNodes(QORBrpScope::Cells))
    if (QORReportGNAccess::GetNodeType(node, fathers, sons, covers, covered) == 1 && fathers == 1) {
      side = node;
      // Each call of GetNodeType overwrites the counts. Stopping here keeps sons as the count of
      // the chosen node, which the expected ending is built from.
      break;
    }
  ASSERT_NE(side, nullptr);
  const std::string text = Written([&] { Dump::DumpNode(side, scope_, 100, 0); });
  // A node with 2 sons must end in "]  Info=2" and a line break.
  const std::string ending = "]  Info=" + std::to_string(sons) + "\n";
  EXPECT_NE(text.find(" <-CREATION- ["), std::string::npos) << text;
  // Without this check a shorter text would make the unsigned subtraction below wrap round, and
  // substr would throw.
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << text;
}

/// Turns the dump of node properties on before the part is made, which reads the debug gate. The gate is
/// read once a process: its tests run in a process of their own, where alone it is turned on.
struct NodePropertiesDumped {
  // ColouredPadNode lists this struct as its first base, and bases are constructed in the order
  // they are listed. The variable is therefore set before PadNodes constructs its part; swapping
  // the bases would lose that.
  NodePropertiesDumped() {
    if (QORTestSupport::RunsAlone()) QORSetEnv("QORMfDebug", "126");
  }
};

/// The pad of PadNodes in a part whose colours live on naming nodes, its top face's node given a colour of
/// its own, and the dump of node properties on.
class ColouredPadNode : private NodePropertiesDumped, public PadNodes {
 protected:
  void SetUp() override {
    // The base's SetUp comes first, since everything below works on the pad, graph and scope it
    // fills.
    PadNodes::SetUp();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part_.PartFeature())->ActivateGPOnNodes(), S_OK);
    QORListPtrQORBrpObject nodes;
    // The node is found from the cell of the face at (50, 25, 20), the middle of the pad's top.
    scope_->FindNodesAssociatedToObject(pad_.FaceAt({50, 25, 20}).cell, nodes);
    ASSERT_FALSE(nodes.IsEmpty());
    top_ = nodes[1];
    ASSERT_EQ(QORZvrColorOnNodeServices::SetTrueColorMode(1, QORBaseUnknown_var(pad_.Spec()), graph_), S_OK);
  }
  // Puts the same colour on the top node at each call and varies just the priority, so a change in
  // the dump between calls comes from the priority.
  void GiveColour(std::uint16_t priority) {
    std::unique_ptr<QORBrpVisuAttributeOnNodeComputer> computer;
    ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(scope_, computer), S_OK);
    QORBrpVisuAttributeOnNode_var colour(new QORBrpVisuAttributeOnNode);
    // The first three values are what the dump prints as "200 30 40". The fourth is the opacity,
    // which the tests here do not check.
    colour->SetColorAndOpacityBufferizedValue(200, 30, 40, 128);
    const QORBrpPriorityAndOwnerAttr by(kOwner, priority, QORBrpPriorityAndOwnerAttr::BufferedColor);
    ASSERT_EQ(computer->PutVisuAttributeOnNode(top_, colour.Get(), by), S_OK);
  }
  // The owner's identifier, which shows up in the dump as "#77".
  static constexpr std::uint32_t kOwner = 77;
  QORBrpObject* top_ = nullptr;
};

TEST_F(ColouredPadNode, AFaceNodeWithoutColourOfItsOwnShowsNoStoredRecords) {
  // The debug gate is read once in a process, so the setting made by the fixture takes effect just
  // when the test has a process to itself.
  QOR_TEST_IN_OWN_PROCESS();
  const std::string text = Written([&] { Dump::DumpNode(top_, scope_, 1, 0); });
  // The displayed value after "default displayed: " is left open; what counts is that it is called
  // default while nothing is stored.
  EXPECT_NE(text.find("\n o Color --------------------\n o stored: N/A\n o default displayed: "), std::string::npos)
      << text;
  EXPECT_NE(text.find("\n o Opacity ------------------\n o stored: N/A\n o default displayed: "), std::string::npos)
      << text;
}

TEST_F(ColouredPadNode, AStoredColourNamesItsOwnerByTheClassOfItsPriority) {
  QOR_TEST_IN_OWN_PROCESS();
  // The priority decides how the owner is named: 20 a tool, 40 a feature, 60 an import, 80 a brep
  // feature. The value 50 falls in none of these classes and gives the invalid text. The import
  // line has no number, as the expected text breaks the line right after "import ".
  const struct {
    std::uint16_t priority;
    std::string owner;
  } cases[] = {{20, " o owner: tool #77"},
               {40, " o owner: feature #77"},
               {60, " o owner: import "},
               {80, " o owner: brep feature #77"},
               {50, " !!!!!! Color Owner is INVALID!!!!"}};
  for (const auto& each : cases) {
    // The colour goes onto the same node each time, so each call has to replace the record before
    // it; an owner left from the previous case would fail the next one.
    GiveColour(each.priority);
    const std::string text = Written([&] { Dump::DumpNode(top_, scope_, 1, 0); });
    // With a stored colour the displayed one is called overloaded and repeats its three values,
    // where a node without a colour says default.
    EXPECT_NE(text.find("\n o Color --------------------\n o stored: 200 30 40\n" + each.owner +
                        "\n o overloaded displayed: 200 30 40\n o Opacity ------------------\n"),
              std::string::npos)
        << each.priority << "\n"
        << text;
  }
}

TEST_F(PadNodes, ANodeWithoutObjectsOutsideASketchIsAnError) {
  // A node fresh from CreateNode has no associated objects, which is the state under test.
  QORBrpObject* bare = scope_->CreateNode();
  const std::string text = Written([&] { Dump::DumpNode(bare, scope_, 1, 0); });
  EXPECT_EQ(text.rfind(".    node *" + std::to_string(bare->GetKey()) + " *** ERROR *** (pointed objects : 0)", 0), 0u)
      << text;
  // The compact form reports no error for such a node; it writes nothing at all.
  EXPECT_EQ(Written([&] { Dump::DumpNode(bare, scope_, 100, 0); }), "");
}

TEST(NodeDump, ANullNodeAndTheListsAndNamingTypes) {
  // Starts at 0, so the 1 expected below can just have come from DumpNode.
  QORMfCheckCode code{};
  EXPECT_EQ(Written([&] { code = Dump::DumpNode(nullptr); }), ".    node is NULL \n");
  EXPECT_EQ(code, 1);
  // The function ending in P takes a pointer to the list and so can tell a missing list from an
  // empty one, and the two get different texts.
  EXPECT_EQ(Written([] { Dump::DumpNODESP("Nodes", nullptr); }), ". Nodes : *** Pointeur NULL ***\n");
  EXPECT_EQ(Written([] { Dump::DumpNODES("Nodes", QORListPtrQORBrpObject()); }), ". Nodes : *** Empty ***\n");
  QORBrpGraph graph;
  // The second element is null on purpose: it still counts towards "nb Elem : 2" and gets a line
  // of its own.
  QORListPtrQORBrpObject nodes{graph.CreateScope(1u)->CreateNode(), nullptr};
  const std::string listed = Written([&] { Dump::DumpNODES("Nodes", nodes); });
  EXPECT_EQ(listed.rfind(". Nodes : ( nb Elem : 2)\n.    elem 1 : ", 0), 0u) << listed;
  EXPECT_NE(listed.find(".    elem 2 : "), std::string::npos) << listed;

  // Types 0 to 4 have names. A type without one, here 7, is written as its number. No line break
  // follows in either case.
  const struct {
    int type;
    const char* text;
  } names[] = {{0, "T : Standard"},       {1, "T : KeepNaming"},        {2, "T : NamingWithLocation"},
               {3, "T : NamingByBridge"}, {4, "T : NamingWithoutLink"}, {7, "T : 7"}};
  for (const auto& name : names) EXPECT_EQ(Written([&] { Dump::DumpGNNamingType("T", name.type); }), name.text);
}

TEST(NodeDump, WritesNothingInLightMode) {
  QOR_TEST_IN_OWN_PROCESS();
  // Set before the first dump of this process, and in a process of its own so that the other tests
  // keep their output.
  QORSetEnv("QORMfLightDebug", "1");
  QORBrpGraph graph;
  QORBrpObject* node = graph.CreateScope(1u)->CreateNode();
  QORMfCheckCode code{};
  // A valid node gives no text and the code 0, so silence in light mode is not reported as the
  // error a null node gives.
  EXPECT_EQ(Written([&] { code = Dump::DumpNode(node, nullptr, 4, 0); }), "");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Written([&] { Dump::DumpNODES("Nodes", QORListPtrQORBrpObject{node}); }), "");
}

}  // namespace
