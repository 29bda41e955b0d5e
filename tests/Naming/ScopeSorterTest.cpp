/*
 * Checks two services of the scope sorter: sorting a given list of scopes by when they were made
 * in their graph, and walking from a scope through its parents to list its ancestors. The first is
 * a static call that takes the graph; the second goes through a sorter the graph creates on demand
 * and keeps until it is reset. Both refuse null and scopes of another graph with E_FAIL.
 */
#include <gtest/gtest.h>

#include "Host/Naming/QORBrpScopeSorter.h"

TEST(ScopeSorter, SortsScopesInTheOrderTheirResultsWereMadeAndTellsWhereEachCameFrom) {
  QORBrpGraph graph;
  // The numbers 7, 3, 5 neither rise nor fall, so sorting by number would give second, third,
  // first and fail.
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
  // Positions count from 1 and point into the input: it was third, first, second, so the scope now
  // in front came from place 2.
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

TEST(ScopeSorter, ListsTheAncestorsOfAScopeOnceEachLatestMadeFirstDeletedOnesAmongThem) {
  QORBrpGraph graph;
  QORBrpScope* sketch = graph.CreateScope(1u);
  QORBrpScope* pad = graph.CreateScope(2u);
  QORBrpScope* pocket = graph.CreateScope(3u);
  QORBrpScope* copy = graph.CreateScope(4u);
  pad->AddScopeParent(sketch);
  pocket->AddScopeParent(sketch);  // reached again through the pad
  pocket->AddScopeParent(pad);
  copy->AddScopeParent(pocket);
  // Deleted after the links are made; the walk from copy must still pass through it.
  ASSERT_EQ(graph.DeleteScope(pad), S_OK);

  QORBrpScopeSorter* sorter = graph.GetOrCreateCacheScopeSorter(0);
  ASSERT_NE(sorter, nullptr);
  EXPECT_EQ(graph.GetOrCreateCacheScopeSorter(0), sorter) << "kept until reset";
  QORListPtrQORBrpScope ancestors;
  ancestors.Append(copy);  // emptied first
  ASSERT_EQ(sorter->GetScopeAncestorsList(copy, ancestors), S_OK);
  ASSERT_EQ(ancestors.Size(), 3);
  EXPECT_EQ(ancestors[1], pocket);
  EXPECT_EQ(ancestors[2], pad);
  EXPECT_EQ(ancestors[3], sketch);
  ASSERT_EQ(sorter->GetScopeAncestorsList(sketch, ancestors), S_OK);
  EXPECT_EQ(ancestors.Size(), 0);

  QORBrpGraph other;
  EXPECT_EQ(sorter->GetScopeAncestorsList(other.CreateScope(9u), ancestors), E_FAIL) << "not of this graph";
  EXPECT_EQ(sorter->GetScopeAncestorsList(nullptr, ancestors), E_FAIL);

  graph.ResetCacheScopeSorter();
  QORBrpScopeSorter* fresh = graph.GetOrCreateCacheScopeSorter(0);
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetScopeAncestorsList(copy, ancestors), S_OK);
  EXPECT_EQ(ancestors.Size(), 3);
}
