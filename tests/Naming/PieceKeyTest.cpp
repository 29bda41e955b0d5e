// Pieces of a split element: a node keyed as a piece ("Line.1/Line.5") is found under its own key and under
// the key of each element it is a piece of, and leaves them all when its key changes.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"

TEST(BrpGraph, APieceIsFoundUnderItsOwnKeyAndUnderTheKeysOfWhatItIsAPieceOf) {
  QORBrpGraph graph;
  QORBrpScope* sketch = graph.CreateScope(6u);
  QORBrpObject* first = sketch->CreateNode();
  first->SetLabel("Line.1/Line.1");
  QORBrpObject* second = sketch->CreateNode();
  second->SetLabel("Line.1/Line.5/Line.7");
  QORBrpObject* other = sketch->CreateNode();
  other->SetLabel("Line.2");

  const auto found = [&](const char* key) {
    QORListPtrQORBrpObject nodes;
    graph.FindNodesByNamingKey(QORGnIdentifier(6), key, nodes);
    return nodes;
  };
  EXPECT_EQ(found("Line.1"), (QORListPtrQORBrpObject{first, second})) << "what named the whole finds its pieces";
  EXPECT_EQ(found("Line.1/Line.1"), (QORListPtrQORBrpObject{first})) << "a piece's own key finds it alone";
  EXPECT_EQ(found("Line.1/Line.5"), (QORListPtrQORBrpObject{second}));
  EXPECT_EQ(found("Line.2"), (QORListPtrQORBrpObject{other}));
  EXPECT_TRUE(found("Line").Size() == 0 && found("Line.1/").Size() == 0) << "only whole names before a separator";

  second->SetLabel("Line.9");
  EXPECT_EQ(found("Line.1"), (QORListPtrQORBrpObject{first}));
  EXPECT_EQ(found("Line.1/Line.5").Size(), 0);
}
