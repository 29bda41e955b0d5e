// The correspondence of nodes between a scope and a later one or a copy: through the history, through a
// selector resolved on either side, and through what a bridge keeps.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "tests/Naming/NamingPart.h"

namespace {

class BridgeServices : public ::testing::Test {
 protected:
  static QORBrpObject* NodeAt(QORBrpScope* scope, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(NamingPart::CellAt(scope, 2, x, y, z)), nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }

  NamingPart part;
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = part.Pad(2, sketch, 20);
  QORBrpScope* cut = part.Cut(3, pad, 80, 30, 10, 120, 70, 40);
};

}  // namespace

TEST_F(BridgeServices, ALaterScopeHoldsAnUnchangedNodeItselfAndAChangedOneBySons) {
  QORBrpObject* top = NodeAt(pad, 10, 10, 20);
  QORBrpObject* bottom = NodeAt(pad, 50, 25, 0);
  QORListPtrQORBrpObject nodes;
  ASSERT_EQ(pad->FindCorrespNodesInCopy(top, cut, nodes), 1);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{NodeAt(cut, 10, 10, 20)});
  nodes.RemoveAll();
  ASSERT_EQ(pad->FindCorrespNodesInCopy(bottom, cut, nodes), 1);
  EXPECT_EQ(nodes, QORListPtrQORBrpObject{bottom});
  EXPECT_EQ(pad->FindCorrespNodesInCopy(bottom, nullptr, nodes), 0);
  EXPECT_EQ(cut->FindCorrespNodesInCopy(NodeAt(cut, 90, 30, 15), pad, nodes), 0);
}

TEST_F(BridgeServices, ASelectorFindsItsNodesOnTheOtherSide) {
  const QORReportSelect_var top = NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 10, 10, 20);
  EXPECT_EQ(top->IsUsable(), 1);
  QORListPtrQORBrpObject nodes;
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
  QORBrpScope* copy = part.graph->CreateScope(9u);
  QORBrpBridge* bridge = part.graph->CreateBridge(copy, pad, 4);
  QORBrpObject* top = NodeAt(pad, 10, 10, 20);
  QORList<std::uint32_t> keys;
  EXPECT_EQ(bridge->GetAllKeysFromBrpele(top->GetKey(), keys), 1);
  EXPECT_EQ(keys, QORList<std::uint32_t>{top->GetKey()});
  EXPECT_EQ(bridge->GetAllKeysFromBrpele(NodeAt(cut, 90, 30, 15)->GetKey(), keys), 0);
  EXPECT_EQ(bridge->GetKeyFromLocation(*QORBrpLocation::OfNode(top)), top->GetKey());

  EXPECT_EQ(bridge->GetCacheBrpEleSourceTarget(), nullptr);
  bridge->SetUseCache(1);
  bridge->SetCachePair(2, top->GetKey(), 77);
  QORBrpCacheSourceTargetOnBridge* cache = bridge->GetCacheBrpEleSourceTarget();
  ASSERT_NE(cache, nullptr);
  std::uint32_t target = 0;
  EXPECT_EQ(cache->GetTargetFromSource(top->GetKey(), target), S_OK);
  EXPECT_EQ(target, 77u);
  EXPECT_EQ(cache->GetTargetFromSource(top->GetKey() + 1000, target), S_OK);
  EXPECT_EQ(target, 0u);
  bridge->SetCacheBrpEleSourceTarget(nullptr);
  EXPECT_EQ(bridge->GetCacheSize(), 0);
  EXPECT_EQ(bridge->GetCacheBrpEleSourceTarget(), nullptr);
}
