// What a scope remembers of its bridges, what a bridge cannot name, whether it goes with a saved graph, and
// how many topologies of a body the graph follows.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "tests/Naming/NamingPart.h"

// Each test builds a pad with NamingPart, and the first three bridge an empty scope to it and ask
// the bridge or its scopes what they report. CreateBridge takes the scope to be named first and
// the imported one second, and that order decides which of them is marked as named. The mark
// outlasts DeleteBridge, while GetBridge answers null from then on. The last test needs no bridge:
// it counts followed topologies on the pad's own body.
TEST(BridgeState, AScopeRemembersThatABridgeWasMadeForItAfterTheBridgeIsGone) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  QORBrpScope* copy = part.graph->CreateScope(std::uint32_t{3});
  EXPECT_FALSE(copy->HasBeenNamedByBridge());
  QORBrpBridge* bridge = part.graph->CreateBridge(copy, pad, 4);
  EXPECT_TRUE(copy->HasBeenNamedByBridge());
  EXPECT_FALSE(pad->HasBeenNamedByBridge()) << "the imported scope is not named by the bridge";
  part.graph->DeleteBridge(bridge);
  EXPECT_EQ(part.graph->GetBridge(copy), nullptr);
  EXPECT_TRUE(copy->HasBeenNamedByBridge());
}

TEST(BridgeState, ABridgeWhoseCopyHasANodeWithoutNameCannotNameIt) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  QORBrpScope* copy = part.graph->CreateScope(std::uint32_t{3});
  QORBrpBridge* bridge = part.graph->CreateBridge(copy, pad, 4);
  QORBrpObject* named = copy->CreateNode();
  named->SetLabel(QORString("Top"));
  EXPECT_FALSE(bridge->HasNodeWithoutKey());
  // The node is made after the bridge, so the answer comes from the copy as it stands when asked;
  // one unlabelled node turns it, even beside a labelled one.
  copy->CreateNode();
  EXPECT_TRUE(bridge->HasNodeWithoutKey());
}

TEST(BridgeState, ABridgeGoesWithTheGraphOnlyWhileItAndBothItsScopesAreSaved) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  QORBrpScope* copy = part.graph->CreateScope(std::uint32_t{3});
  QORBrpBridge* bridge = part.graph->CreateBridge(copy, pad, 4);
  EXPECT_TRUE(bridge->IsStreamable());
  copy->NoAutoSave();
  EXPECT_FALSE(bridge->IsStreamable());
  // A fresh scope is needed, since any bridge to the unsaved copy would answer false whatever
  // DeleteBridge did.
  QORBrpScope* other = part.graph->CreateScope(std::uint32_t{4});
  QORBrpBridge* second = part.graph->CreateBridge(other, pad, 4);
  part.graph->DeleteBridge(second);
  EXPECT_FALSE(second->IsStreamable());
}

TEST(BridgeState, TheFollowedTopologiesOfABoxAreItsFacesAndItsDomainWhenDomainsAreFollowed) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  const auto* box = dynamic_cast<QORBody*>(pad->GetAssociatedObject(1).Get());
  ASSERT_TRUE(box);
  part.graph->GetSettings().followDomains = false;
  EXPECT_EQ(QORReportTopoAccess::GetFollowedTopologies(box, part.graph), 6);
  // The setting is read at each call: the same box gives its 6 faces, then 6 + 1 with the domain.
  part.graph->GetSettings().followDomains = true;
  EXPECT_EQ(QORReportTopoAccess::GetFollowedTopologies(box, part.graph), 7);
  EXPECT_EQ(QORReportTopoAccess::GetFollowedTopologies(box, nullptr), 0);
}
