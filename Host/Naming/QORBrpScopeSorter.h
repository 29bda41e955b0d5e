#pragma once
// The order of the scopes of a naming graph: the order in which their results were made.

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORList.h"

class QORBrpScopeSorter {
 public:
  QORBrpScopeSorter() = delete;

  /// Sorts the scopes of the graph into `sorted` (emptied first) and gives in `order` the position (from 1)
  /// in `scopes` of each sorted scope. E_FAIL without a graph, or for a scope that is not a live numbered
  /// scope of the graph; nothing is sorted then.
  static HRESULT SortScopesOfGraph(const QORBrpGraph* graph, const QORListPtrQORBrpScope& scopes,
                                   QORListPtrQORBrpScope& sorted, QORRawCollint& order);
  /// Every live numbered scope of the graph, sorted.
  static HRESULT SortScopesOfGraph(const QORBrpGraph* graph, QORListPtrQORBrpScope& sorted);
};
