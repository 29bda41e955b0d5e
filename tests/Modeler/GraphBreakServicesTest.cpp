// The removal of a graph's break of colour propagation.

#include <gtest/gtest.h>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"

namespace {

// A null graph fails and a graph without a break answers S_FALSE; only after the break is set does
// the removal answer S_OK and leave the broken flag at zero.
TEST(GraphBreakServices, RemovesABreakOnlyWhereThereIsOne) {
  EXPECT_EQ(QORZvlGNServices::RemoveGraphBreakHYXToJNWPropag(nullptr), E_FAIL);
  auto graph = QORMake<QORBrpGraph>();
  EXPECT_EQ(QORZvlGNServices::RemoveGraphBreakHYXToJNWPropag(graph.Get()), S_FALSE);
  graph->BreakHYXToJNWPropag();
  EXPECT_EQ(QORZvlGNServices::RemoveGraphBreakHYXToJNWPropag(graph.Get()), S_OK);
  EXPECT_EQ(graph->IsHYXToJNWPropagBroken(), 0);
}

}  // namespace
