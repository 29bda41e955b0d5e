// The search of corresponding nodes on a real pad and a corner cut of it, and on copies of the pad made across
// bridges whose nodes are named by the keys of the pad's nodes.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORZvrNodesSearchOptimizator.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestOwnProcess.h"

namespace {

// Searches run from a source pad scope to a copy scope, and the node lists that come back are
// compared by identity. The fixture opens a document with a pad and derives a cut from it, which
// serves as a copy without a bridge; Copy builds the other kind, a scope whose single node is
// named by source keys and joined to the pad by a bridge. Find wraps the search, checks its result
// code and hands back the list. Mode 0 runs the full search and mode 1 the cheap steps, so asking
// both ways shows which step gave the answer.
class NodesSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    cut = pad.part.Cut(77, pad.pad, 80, 30, 10, 120, 70, 40);
  }
  void TearDown() override { pad.Close(); }

  // Picks the face cell at the point, then the first node the scope associates with it; lists here
  // count from 1. A point without an associated node gives nullptr.
  static QORBrpObject* NodeAt(QORBrpScope* scope, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(NamingPart::CellAt(scope, 2, x, y, z)), nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  /// A copy of the pad across a bridge of the type: one node named by the keys given.
  QORBrpScope* Copy(std::uint32_t number, int type, std::initializer_list<QORBrpObject*> named) {
    QORBrpScope* copy = pad.part.graph->CreateScope(number);
    QORBrpObject* node = copy->CreateNode();
    QORRawCollint keys;
    // All the keys go into one name on one node, so several source nodes can lead to the same copy
    // node.
    for (QORBrpObject* source : named) keys.Append(static_cast<int>(source->GetKey()));
    _SEQUENCE_octet name;
    QORBrpWrite(keys, name);
    node->SetName(name);
    pad.part.graph->CreateBridge(copy, pad.pad, type);
    return copy;
  }
  static QORListPtrQORBrpObject Find(QORZvrNodesSearchOptimizator& search, QORBrpObject* node, int mode = 0,
                                     HRESULT expected = S_OK) {
    // Each call starts from a new list because the search refuses one that already holds nodes.
    QORListPtrQORBrpObject found;
    EXPECT_EQ(search.FindCorrespNodesInCopyGlobale(node, found, QORBaseUnknown_var(), mode), expected);
    return found;
  }

  PadDocument pad;
  QORBrpScope* cut = nullptr;
};

}  // namespace

TEST_F(NodesSearch, WithoutBridgeATrimmedFaceIsItsSonAndAnUntouchedOneIsConfirmedByGeometry) {
  QORZvrNodesSearchOptimizator search(pad.pad, cut);
  // The cut box starts at x 80, y 30 and z 10, so it trims the top face at z 20 but leaves the
  // point (10, 10) on it. The trimmed face has a node of its own in the cut.
  EXPECT_EQ(Find(search, NodeAt(pad.pad, 10, 10, 20)), QORListPtrQORBrpObject{NodeAt(cut, 10, 10, 20)});
  // The box begins at z 10 and cannot touch the bottom at z 0, so the node expected back is the
  // pad's own.
  QORBrpObject* bottom = NodeAt(pad.pad, 50, 25, 0);
  EXPECT_EQ(Find(search, bottom), QORListPtrQORBrpObject{bottom});
  // The cheap searches alone find no son of an untouched face.
  EXPECT_TRUE(Find(search, bottom, 1).IsEmpty());
}

TEST_F(NodesSearch, AKeyBridgeFindsTheCopyNodeNamedByTheKey) {
  QORBrpObject* top = NodeAt(pad.pad, 10, 10, 20);
  QORBrpObject* bottom = NodeAt(pad.pad, 50, 25, 0);
  QORBrpScope* copy = Copy(90, 4, {top, bottom});
  QORZvrNodesSearchOptimizator search(pad.pad, copy);
  QORBreadcrumbRecorder recorder;
  // The cheap searches with a mode stop at the bridge cache; the key table is the next step.
  EXPECT_TRUE(Find(search, top, 1).IsEmpty());
  const QORListPtrQORBrpObject found = Find(search, top);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_TRUE(copy->Holds(found[1]));
  // The crumb's number is the negated key of the node found: a key of 12 would be recorded as -12.
  EXPECT_TRUE(recorder.Has(-static_cast<int>(found[1]->GetKey()),
                           "QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyOptimized key multiple"));
  // The bottom's key is in the same name as the top's, so both searches must end at the same node.
  EXPECT_EQ(Find(search, bottom), found);
}

TEST_F(NodesSearch, TheBridgeCacheAnswersFirstAndIsDroppedAtTheEndWhenAsked) {
  QORBrpObject* top = NodeAt(pad.pad, 10, 10, 20);
  QORBrpScope* copy = Copy(91, 4, {top});
  // This node has no name, so the key table cannot lead to it. Getting it back proves that the
  // pair in the cache answered, ahead of the node named by the top's key.
  QORBrpObject* cached = copy->CreateNode();
  QORBrpBridge* bridge = pad.part.graph->GetBridge(copy, 1);
  bridge->SetUseCache(1);
  // A pair is kept under the copy scope's number and maps a source key to a target key.
  bridge->SetCachePair(91, top->GetKey(), cached->GetKey());
  {
    // The inner block ends the search's life before the last check: the cache still holds its pair
    // inside the block and is empty once the search is destroyed.
    QORZvrNodesSearchOptimizator search(pad.pad, copy);
    ASSERT_EQ(search.PleaseFinallyDestroyCacheBrpEleSourceTargetInBridge(), S_OK);
    EXPECT_EQ(Find(search, top, 1), QORListPtrQORBrpObject{cached});
    QORBreadcrumbRecorder recorder;
    // A second request fails and leaves crumb 9899, and the cache keeps its pair for now.
    EXPECT_EQ(search.PleaseFinallyDestroyCacheBrpEleSourceTargetInBridge(), E_FAIL);
    EXPECT_TRUE(recorder.Has(9899));
    EXPECT_EQ(bridge->GetCacheSize(), 1);
  }
  EXPECT_EQ(bridge->GetCacheSize(), 0);
}

namespace {

/// The naming graph's bufferisation bucket switched off; the switch is read once a process.
class NodesSearchWithoutBuffers : public NodesSearch {
 protected:
  // The constructor runs before SetUp, so the variable is in place before the document is opened.
  // It is set just when the test has the process to itself, as a switch already read would not
  // change for other tests.
  NodesSearchWithoutBuffers() {
    if (QORTestSupport::RunsAlone()) setenv("GN_BUFFERISATION_BUCKET", "0", 1);
  }
  ~NodesSearchWithoutBuffers() override { unsetenv("GN_BUFFERISATION_BUCKET"); }
};

}  // namespace

TEST_F(NodesSearchWithoutBuffers, ABridgeWithoutBuffersAnswersFromTheCopyNotFromAStalePair) {
  QOR_TEST_IN_OWN_PROCESS();
  QORBrpObject* top = NodeAt(pad.pad, 10, 10, 20);
  QORBrpScope* copy = Copy(91, 4, {top});
  // Taken before the stale node is created, while the node named by Copy is the scope's first.
  QORBrpObject* named = copy->GetTheGNNode(1, QORBrpScope::All);
  QORBrpObject* stale = copy->CreateNode();
  QORBrpBridge* bridge = pad.part.graph->GetBridge(copy, 1);
  bridge->SetUseCache(1);
  // The pair is offered with the cache asked for, yet the bridge reports no cache, so the full
  // search has to reach the named node through its key.
  bridge->SetCachePair(91, top->GetKey(), stale->GetKey());
  EXPECT_EQ(bridge->GetCacheBrpEleSourceTarget(), nullptr);
  QORZvrNodesSearchOptimizator search(pad.pad, copy);
  EXPECT_TRUE(Find(search, top, 1).IsEmpty()) << "no kept pair answers the cheap search";
  EXPECT_EQ(Find(search, top), QORListPtrQORBrpObject{named});
}

TEST_F(NodesSearch, AnotherCopyScopeIsSearchedThroughItsOwnBridge) {
  QORBrpObject* top = NodeAt(pad.pad, 10, 10, 20);
  QORBrpScope* first = Copy(92, 4, {top});
  QORBrpScope* second = Copy(93, 4, {top});
  QORZvrNodesSearchOptimizator search(pad.pad, first);
  const QORListPtrQORBrpObject inFirst = Find(search, top);
  ASSERT_EQ(inFirst.Size(), 1);
  EXPECT_TRUE(first->Holds(inFirst[1]));
  // The same search object is pointed at the second copy. Both copies name their node by the same
  // key, so checking which scope holds the result shows that nothing of the first search is
  // carried over.
  ASSERT_EQ(search.SetCopyScope(second), S_OK);
  const QORListPtrQORBrpObject inSecond = Find(search, top);
  ASSERT_EQ(inSecond.Size(), 1);
  EXPECT_TRUE(second->Holds(inSecond[1]));
}

TEST_F(NodesSearch, ANodeAndAnEmptyListAreNeeded) {
  QORZvrNodesSearchOptimizator search(pad.pad, cut);
  QORBreadcrumbRecorder recorder;
  // A valid node in the list is enough for a refusal, even though the node searched for is good.
  QORListPtrQORBrpObject found{NodeAt(cut, 10, 10, 20)};
  EXPECT_EQ(search.FindCorrespNodesInCopyGlobale(NodeAt(pad.pad, 10, 10, 20), found, QORBaseUnknown_var(), 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9021, "QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyGlobale"));
  // Emptied so that the next failure comes from the null node, with its own crumb 9001, and not
  // from the list.
  found.RemoveAll();
  EXPECT_EQ(search.FindCorrespNodesInCopyGlobale(nullptr, found, QORBaseUnknown_var(), 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001));
  QORZvrNodesSearchOptimizator noCopy(pad.pad, nullptr);
  EXPECT_EQ(noCopy.FindCorrespNodesInCopyGlobale(NodeAt(pad.pad, 10, 10, 20), found, QORBaseUnknown_var(), 0), E_FAIL);
}
