#include <gtest/gtest.h>

#include "Host/Naming/QORBrpScopeSorter.h"

TEST(ScopeSorter, SortsScopesInTheOrderTheirResultsWereMadeAndTellsWhereEachCameFrom) {
  QORBrpGraph graph;
  QORBrpScope* first = graph.CreateScope(7u);
  QORBrpScope* second = graph.CreateScope(3u);
  QORBrpScope* third = graph.CreateScope(5u);
  QORListPtrQORBrpScope scopes;
  for (QORBrpScope* scope : {third, first, second}) scopes.Append(scope);
  QORListPtrQORBrpScope sorted;
  QORRawCollint order;
  ASSERT_EQ(QORBrpScopeSorter::SortScopesOfGraph(&graph, scopes, sorted, order), S_OK);
  ASSERT_EQ(sorted.Size(), 3);
  EXPECT_EQ(sorted[1], first);
  EXPECT_EQ(sorted[2], second);
  EXPECT_EQ(sorted[3], third);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 3);
  EXPECT_EQ(order[3], 1);

  QORBrpGraph other;
  QORListPtrQORBrpScope foreign;
  foreign.Append(other.CreateScope(9u));
  EXPECT_EQ(QORBrpScopeSorter::SortScopesOfGraph(&graph, foreign, sorted, order), E_FAIL) << "not of this graph";
  EXPECT_EQ(sorted.Size(), 0);
  EXPECT_EQ(QORBrpScopeSorter::SortScopesOfGraph(nullptr, scopes, sorted, order), E_FAIL);
}
