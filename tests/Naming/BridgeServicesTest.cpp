// The correspondence of nodes between a scope and a later one or a copy: through the history, through a
// selector resolved on either side, and through what a bridge keeps.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Host/Kernel/QORTopTransformationOperator.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Naming/QORReportResolver.h"
#include "tests/Naming/NamingPart.h"

namespace {

class BridgeServices : public ::testing::Test {
 protected:
  // Gives the first node tied to the face at this point, or null when that face has no node. Only
  // faces are looked up, as the dimension is fixed at 2.
  static QORBrpObject* NodeAt(QORBrpScope* scope, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(NamingPart::CellAt(scope, 2, x, y, z)), nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }

  NamingPart part;
  // The scopes build on one another, so this order must stay. The pad fills 100 by 50 by 20, and
  // the cut takes out its corner from x = 80, y = 30 and z = 10 outward, leaving walls such as the
  // one at (90, 30, 15).
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = part.Pad(2, sketch, 20);
  QORBrpScope* cut = part.Cut(3, pad, 80, 30, 10, 120, 70, 40);
};

}  // namespace

TEST_F(BridgeServices, ALaterScopeHoldsAnUnchangedNodeItselfAndAChangedOneBySons) {
  // The top at z = 20 loses a corner to the cut, so the cut holds a new node for it; the bottom at
  // z = 0 lies below the cut and keeps its node.
  QORBrpObject* top = NodeAt(pad, 10, 10, 20);
  QORBrpObject* bottom = NodeAt(pad, 50, 25, 0);
  QORListPtrQORBrpObject nodes;
  ASSERT_EQ(pad->FindCorrespNodesInCopy(top, cut, nodes), 1);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{NodeAt(cut, 10, 10, 20)});
  nodes.RemoveAll();
  ASSERT_EQ(pad->FindCorrespNodesInCopy(bottom, cut, nodes), 1);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{bottom});
  // A null target scope and a node with no counterpart in the target both give 0.
  EXPECT_EQ(pad->FindCorrespNodesInCopy(bottom, nullptr, nodes), 0);
  EXPECT_EQ(cut->FindCorrespNodesInCopy(NodeAt(cut, 90, 30, 15), pad, nodes), 0);
}

TEST_F(BridgeServices, ASelectorFindsItsNodesOnTheOtherSide) {
  const QORReportSelect_var top = NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 10, 10, 20);
  EXPECT_EQ(top->IsUsable(), 1);
  QORListPtrQORBrpObject nodes;
  // The scope in which the selector was made comes first and the scope to search second, in both
  // directions.
  ASSERT_EQ(QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(top.Get(), pad, cut, nodes), S_OK);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{NodeAt(cut, 10, 10, 20)});

  const QORReportSelect_var cutTop = NamingPart::Select(cut, QORReportSelect::RelimitedFace, 2, 10, 10, 20);
  nodes.RemoveAll();
  ASSERT_EQ(QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(cutTop.Get(), cut, pad, nodes), S_OK);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{NodeAt(pad, 10, 10, 20)});

  // A face the cut made has nothing in the pad.
  const QORReportSelect_var wall = NamingPart::Select(cut, QORReportSelect::RelimitedFace, 2, 90, 30, 15);
  nodes.RemoveAll();
  EXPECT_EQ(QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(wall.Get(), cut, pad, nodes), E_FAIL);
  EXPECT_TRUE(nodes.IsEmpty());
  EXPECT_EQ(QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(nullptr, pad, cut, nodes), E_FAIL);
}

TEST_F(BridgeServices, ABridgeGivesTheKeysOfItsImportedNodesAndTheTargetsItKeeps) {
  // No node is put into the new scope, so what the bridge answers here comes from the imported pad
  // and not from the copy.
  QORBrpScope* copy = part.graph->CreateScope(9u);
  QORBrpBridge* bridge = part.graph->CreateBridge(copy, pad, 4);
  QORBrpObject* top = NodeAt(pad, 10, 10, 20);
  QORList<std::uint32_t> keys;
  EXPECT_EQ(bridge->GetAllKeysFromBrpele(top->GetKey(), keys), 1);
  EXPECT_EQ(keys, QORList<std::uint32_t>{top->GetKey()});
  // The wall exists only in the cut, so its key is not among those imported from the pad.
  EXPECT_EQ(bridge->GetAllKeysFromBrpele(NodeAt(cut, 90, 30, 15)->GetKey(), keys), 0);
  // The location built from a node leads back to the key of that same node.
  EXPECT_EQ(bridge->GetKeyFromLocation(*QORBrpLocation::OfNode(top)), top->GetKey());

  // There is no cache before its use is switched on and a pair is stored, and the getter then
  // gives null.
  EXPECT_EQ(bridge->GetCacheBrpEleSourceTarget(), nullptr);
  bridge->SetUseCache(1);
  bridge->SetCachePair(2, top->GetKey(), 77);
  QORBrpCacheSourceTargetOnBridge* cache = bridge->GetCacheBrpEleSourceTarget();
  ASSERT_NE(cache, nullptr);
  std::uint32_t target = 0;
  EXPECT_EQ(cache->GetTargetFromSource(top->GetKey(), target), S_OK);
  EXPECT_EQ(target, 77u);
  // A source that was never stored still gives S_OK, and the target goes from 77 to 0, so a caller
  // must look at the target and not at the result code.
  EXPECT_EQ(cache->GetTargetFromSource(top->GetKey() + 1000, target), S_OK);
  EXPECT_EQ(target, 0u);
  // Setting a null cache drops the stored pair, and the getter gives null again as it did at the
  // start.
  bridge->SetCacheBrpEleSourceTarget(nullptr);
  EXPECT_EQ(bridge->GetCacheSize(), 0);
  EXPECT_EQ(bridge->GetCacheBrpEleSourceTarget(), nullptr);
}

TEST_F(BridgeServices, AnElementFindsItsCellsAndItsSelectorOnTheOtherSide) {
  // Each point lies on its element both before and after the cut, so the same coordinates find it
  // in either scope. The right top edge runs from y = 0 to 50 in the pad but only to 30 in the
  // cut, and y = 10 is on both.
  struct Case {
    const char* what;
    int kind;
    short dimension;
    double x, y, z;
  };
  // A face, an edge the cut leaves alone, an edge the cut shortens, a vertex.
  const Case cases[] = {{"top face", QORReportSelect::RelimitedFace, 2, 10, 10, 20},
                        {"front top edge", QORReportSelect::RelimitedEdge, 1, 10, 0, 20},
                        {"right top edge", QORReportSelect::RelimitedEdge, 1, 100, 10, 20},
                        {"corner", QORReportSelect::Vertex, 0, 0, 0, 20}};
  for (const Case& each : cases) {
    const QORReportSelect_var selector = NamingPart::Select(pad, each.kind, each.dimension, each.x, each.y, each.z);
    ASSERT_TRUE(selector) << each.what;
    QORCell* inCut = NamingPart::CellAt(cut, each.dimension, each.x, each.y, each.z);
    QORCell* inPad = NamingPart::CellAt(pad, each.dimension, each.x, each.y, each.z);
    QORListValQORBaseUnknown_var cells;
    ASSERT_EQ(QORReportGNBridgeServices::FindCorrespCellsInCopyUsingStrategy(selector.Get(), pad, cut, cells), S_OK)
        << each.what;
    EXPECT_EQ(cells, QORListValQORBaseUnknown_var{QORBaseUnknown_var(inCut)}) << each.what;

    // The way back starts from a selector made in the cut, not from the pad's selector.
    const QORReportSelect_var back = NamingPart::Select(cut, each.kind, each.dimension, each.x, each.y, each.z);
    cells.RemoveAll();
    ASSERT_EQ(QORReportGNBridgeServices::FindCorrespCellsInRefUsingStrategy(back.Get(), cut, pad, cells), S_OK)
        << each.what;
    EXPECT_EQ(cells, QORListValQORBaseUnknown_var{QORBaseUnknown_var(inPad)}) << each.what;

    QORList<QORReportSelect_var> selectors;
    ASSERT_EQ(QORReportGNBridgeServices::FindCorrespSelectorUsingStrategy(selector.Get(), pad, cut, 1, selectors), S_OK)
        << each.what;
    ASSERT_EQ(selectors.Size(), 1) << each.what;
    // The new selector keeps the type of label and, resolved in the cut, gives the same single
    // cell that the coordinates give.
    EXPECT_EQ(selectors[1]->GetLabelTree().GetType(), selector->GetLabelTree().GetType()) << each.what;
    EXPECT_EQ(*selectors[1]->GetBrep(cut), QORListValQORBaseUnknown_var{QORBaseUnknown_var(inCut)}) << each.what;
  }
  // A wall the cut made stands for nothing in the pad.
  const QORReportSelect_var wall = NamingPart::Select(cut, QORReportSelect::RelimitedFace, 2, 90, 30, 15);
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(QORReportGNBridgeServices::FindCorrespCellsInRefUsingStrategy(wall.Get(), cut, pad, cells), E_FAIL);
  QORList<QORReportSelect_var> selectors;
  EXPECT_EQ(QORReportGNBridgeServices::FindCorrespSelectorUsingStrategy(wall.Get(), cut, pad, 0, selectors), E_FAIL);
  EXPECT_EQ(QORReportGNBridgeServices::FindCorrespCellsInCopyUsingStrategy(nullptr, pad, cut, cells), E_FAIL);
  EXPECT_TRUE(cells.IsEmpty());
  EXPECT_TRUE(selectors.IsEmpty());
}

TEST_F(BridgeServices, ABridgeListsTheKeysOfTheImportedNodesItsCopyStandsForWithTheirLocations) {
  // The cut itself serves as the copy side here. It is already tied to the pad by its history, so
  // no nodes have to be copied first.
  QORBrpBridge* bridge = part.graph->CreateBridge(cut, pad, 4);
  QORList<std::uint32_t> keys;
  ASSERT_EQ(bridge->GetListOfKeys(keys), S_OK);
  // Every node of the pad (its faces and its domain) goes on in the cut, unchanged or trimmed: one key each.
  ASSERT_EQ(keys.Size(), pad->GetNbNodes(QORBrpScope::All));
  for (QORBrpObject* node : pad->GetNodes(QORBrpScope::All)) {
    EXPECT_TRUE(keys.Locate(node->GetKey())) << node->GetKey();
    const QORBrpLocation_var location = bridge->GetLocation(node->GetKey());
    ASSERT_TRUE(location);
    // The location from the bridge must match one built straight from the pad's node, for
    // unchanged and trimmed nodes alike.
    EXPECT_EQ(QORBrpLocation::IsEqual(location.Get(), QORBrpLocation::OfNode(node).Get(), 0), 1);
  }
  // A face only the cut has is no key of the bridge.
  QORBrpObject* wall = NodeAt(cut, 90, 30, 15);
  EXPECT_FALSE(keys.Locate(wall->GetKey()));
  EXPECT_FALSE(bridge->GetLocation(wall->GetKey()));
  EXPECT_FALSE(bridge->GetLocation(0));
}

TEST_F(BridgeServices, ACopyIsBridgedToItsSourceAsItsNamingTypeSays) {
  struct Case {
    int namingType;
    int bridgeType;  // 0: no bridge
  };
  const Case cases[] = {{QORProcReport::Standard, 2},
                        {QORProcReport::KeepNaming, 2},
                        {QORProcReport::NamingWithLocation, 2},
                        {QORProcReport::NamingByBridge, 4},
                        {QORProcReport::NamingWithoutLink, 0},
                        {QORProcReport::NamingForReplace, 5},
                        {QORProcReport::NamingForSynchro, 4},
                        {QORProcReport::NamingWithRebuild, 2},
                        {QORProcReport::NamingWithRebuildMarked, 2}};
  // Each pass stores another scope in the same graph, so each needs a number of its own: ++number
  // gives 21 to 29, clear of the fixture's 1 to 3.
  std::uint32_t number = 20;
  for (const Case& each : cases) {
    QORReportNamingStructure source(pad, 0);
    QORReportAppliElt* operands[] = {&source};
    QORProcReport report(part.configuration.Get(), part.graph, operands, 1, nullptr, 0);
    // The operator writes into the report's journal through data, so the report must exist first,
    // and StoreInCopy comes after Run because it needs what the run recorded.
    QORTopData data(part.configuration.Get(), report.GetRZLJournal());
    // The pad's top at z = 20 moves to z = 120, which is where the checks below look for it.
    const QORMathTransformation shift(QORMathVector(0, 0, 100));
    auto op = QORPGMCreateTopTransformation(part.factory.Get(), &data, NamingPart::Body(pad), shift);
    op->Run();
    QORBody_var moved = op->GetResult();
    QORReportNamingStructure result(++number, moved, 0);
    report.StoreInCopy(&result, part.graph, each.namingType);
    QORBrpScope* copy = report.GetStoredScope();
    ASSERT_NE(copy, nullptr) << each.namingType;
    EXPECT_EQ(copy->GetNbNodes(QORBrpScope::Cells), pad->GetNbNodes(QORBrpScope::Cells)) << each.namingType;
    QORBrpBridge* bridge = part.graph->GetBridge(copy);
    if (each.bridgeType == 0) {
      EXPECT_EQ(bridge, nullptr) << each.namingType;
      // Without a bridge there is no type or imported scope to compare, so the remaining checks
      // are not made for NamingWithoutLink.
      continue;
    }
    ASSERT_NE(bridge, nullptr) << each.namingType;
    EXPECT_EQ(bridge->GetBridgeType(), each.bridgeType) << each.namingType;
    EXPECT_EQ(bridge->GetImportedScope(), pad) << each.namingType;
    EXPECT_FALSE(NodeAt(copy, 10, 10, 120)->GetFathers().empty()) << "in one graph a copy keeps its fathers";
    // Whatever the bridge, the moved top stands for the pad's top.
    const QORReportSelect_var top = NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 10, 10, 20);
    QORListValQORBaseUnknown_var cells;
    ASSERT_EQ(QORReportGNBridgeServices::FindCorrespCellsInCopyUsingStrategy(top.Get(), pad, copy, cells), S_OK);
    EXPECT_EQ(cells, QORListValQORBaseUnknown_var{QORBaseUnknown_var(NamingPart::CellAt(copy, 2, 10, 10, 120))});
  }
}

TEST_F(BridgeServices, ACopyIntoAnotherGraphPointsIntoNoneAndIsNamedByTheSourcesLabels) {
  QORBrpGraph_var other = QORMake<QORBrpGraph>();
  QORReportNamingStructure source(pad, 0);
  QORReportAppliElt* operands[] = {&source};
  // The report is given the other graph while the scope of its operand lies in part.graph; this is
  // what makes it a copy across graphs.
  QORProcReport report(part.configuration.Get(), other.Get(), operands, 1, nullptr, 0);
  QORTopData data(part.configuration.Get(), report.GetRZLJournal());
  auto op = QORPGMCreateTopTransformation(part.factory.Get(), &data, NamingPart::Body(pad),
                                          QORMathTransformation(QORMathVector(0, 0, 100)));
  op->Run();
  QORBody_var moved = op->GetResult();
  QORReportNamingStructure result(20, moved, 0);
  report.StoreInCopy(&result, other.Get(), QORProcReport::NamingByBridge);
  QORBrpScope* copy = report.GetStoredScope();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetListScopesParents().IsEmpty());
  // The pad's nodes do have sons, made by the cut, so the sons are checked for their graph and not
  // for being absent.
  for (const QORBrpObject* node : pad->GetNodes())
    for (const QORBrpObject* son : node->GetSons()) EXPECT_EQ(son->GetGraph(), part.graph) << "no son in the copy";
  QORBrpObject* top = NodeAt(copy, 10, 10, 120);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->GetFathers().empty());
  EXPECT_EQ(top->GetNodeType(), 2) << "still a copy";
  // With no father to point at, the copied node carries the name of its source as the text of its
  // label.
  EXPECT_EQ(top->GetLabel().Str(), QORReportResolver::LabelOf(NodeAt(pad, 10, 10, 20)).WriteItem());

  QORBrpBridge* bridge = other->GetBridge(copy);
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->GetBridgeType(), 4);
  // The pad lies in another graph, so the bridge gives no scope for it, though it still knows the
  // keys of the pad's nodes.
  EXPECT_EQ(bridge->GetImportedScope(), nullptr);
  QORList<std::uint32_t> keys;
  ASSERT_EQ(bridge->GetListOfKeys(keys), S_OK);
  EXPECT_EQ(keys.Size(), copy->GetNbNodes(QORBrpScope::All));
  EXPECT_TRUE(keys.Locate(NodeAt(pad, 10, 10, 20)->GetKey())) << "the source's top is one of them";
  QORList<std::uint32_t> found;
  EXPECT_EQ(bridge->GetAllKeysFromBrpele(NodeAt(pad, 10, 10, 20)->GetKey(), found), 1);
  // The location of each key is that of the source's node of that key, as a bridge in one graph gives it.
  std::vector<std::pair<std::uint32_t, QORBrpLocation_var>> locations;
  // The expected locations are gathered now, while the pad's nodes still exist, and are compared
  // again once their graph is gone.
  for (QORBrpObject* node : pad->GetNodes(QORBrpScope::All)) {
    const QORBrpLocation_var location = bridge->GetLocation(node->GetKey());
    ASSERT_TRUE(location) << node->GetKey();
    EXPECT_EQ(QORBrpLocation::IsEqual(location.Get(), QORBrpLocation::OfNode(node).Get(), 0), 1) << node->GetKey();
    locations.emplace_back(node->GetKey(), location);
  }
  EXPECT_FALSE(bridge->GetLocation(0));

  // The source's graph goes first: the copy still names, resolves and checks whole, and its bridge, saved
  // with it and read back, still lists the keys and their locations.
  part.ownGraph = nullptr;
  // From here on pad, sketch, cut and part.graph must not be used; copy, top and bridge belong to
  // the other graph, and the gathered locations are held by this test.
  QORBrpStream written;
  other->Save(written);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader), S_OK);
  // 20 is the number given to result above, by which the copy is found in the graph read back.
  const QORBrpScope* readCopy = read.FindScope(20u);
  ASSERT_TRUE(readCopy);
  // The bridge in memory and the one read back run through the same checks, so anything lost in
  // saving or loading shows up as a difference.
  const std::vector<const QORBrpBridge*> bridges{bridge, read.GetBridge(readCopy)};
  for (const QORBrpBridge* kept : bridges) {
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetImportedScope(), nullptr);
    EXPECT_EQ(kept->GetBridgeType(), 4);
    QORList<std::uint32_t> keptKeys;
    ASSERT_EQ(kept->GetListOfKeys(keptKeys), S_OK);
    EXPECT_EQ(keptKeys.Size(), keys.Size());
    for (const auto& [key, location] : locations)
      EXPECT_EQ(QORBrpLocation::IsEqual(kept->GetLocation(key).Get(), location.Get(), 0), 1) << key;
  }
  EXPECT_EQ(other->CheckItAll(), 0);
  // The selector is made and resolved with the source graph gone, so what the copy itself holds
  // must be enough to name its top and find it again.
  const QORReportSelect_var selected = NamingPart::Select(copy, QORReportSelect::RelimitedFace, 2, 10, 10, 120);
  ASSERT_TRUE(selected);
  std::unique_ptr<QORRawCollint> cards;
  const auto nodes = selected->GetFollowedNodes(copy, cards);
  ASSERT_TRUE(nodes);
  EXPECT_EQ(*nodes, QORListPtrQORBrpObject{top});
}
