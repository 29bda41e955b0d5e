// Nodes of the specification tree: typed after their element's class, recording what they would draw.

#include <gtest/gtest.h>

#include "Host/Frame/QORNavigNode.h"

// Creates one node for an element type given by name and checks that its own type name follows
// from it, "PlainElement" giving "PlainElement_node", and that display requests are kept as
// readable state.
TEST(NavigNode, ANodeIsTypedAfterItsElementAndRecordsWhatItWouldDraw) {
  QORNavigController controller;
  // The node hands back this controller's address; declared first, the controller outlives it.
  const QORNavigNode_var node = QORMake<QORNavigNode>("PlainElement", &controller);
  EXPECT_STREQ(node->IsA(), "PlainElement_node");
  EXPECT_TRUE(node->IsAKindOf("QORNavigNode"));
  const auto graph = As<QORIGraphNode>(node);
  ASSERT_TRUE(graph);
  EXPECT_FALSE(As<QORINavigModify>(node)) << "no library extends this element's nodes";
  graph->SetIconName(QORString("I_Point"));
  graph->ShowElement(0);
  graph->RefreshName(0);
  EXPECT_EQ(graph->GetIconName().Str(), "I_Point");
  EXPECT_EQ(graph->IsElementShown(), 0);
  EXPECT_EQ(graph->GetRefreshCount(), 1);
  EXPECT_EQ(node->GetController(), &controller);
  controller.SetDepth(2);
  EXPECT_EQ(controller.GetDepth(), 2);
}
