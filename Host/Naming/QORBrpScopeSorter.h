#pragma once
// The order of the scopes of a naming graph: the order in which their results were made. A graph keeps one
// sorter of its own (QORBrpGraph::GetOrCreateCacheScopeSorter) for the questions asked of one scope.

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORList.h"

class QORBrpScopeSorter {
 public:
  explicit QORBrpScopeSorter(const QORBrpGraph* graph) : graph_(graph) {}

  const QORBrpGraph* GetGraph() const { return graph_; }
  /// The scopes above `scope` through its parent links, each once, latest made first, deleted ones among
  /// them: a copy keeps the scopes its source was built from even once they were rebuilt. `ancestors` is
  /// emptied first. E_FAIL for no scope or a scope of another graph.
  HRESULT GetScopeAncestorsList(const QORBrpScope* scope, QORListPtrQORBrpScope& ancestors) const;

  /// Sorts the scopes of the graph into `sorted` (emptied first) and gives in `order` the position (from 1)
  /// in `scopes` of each sorted scope. E_FAIL without a graph, or for a scope that is not a live numbered
  /// scope of the graph; nothing is sorted then.
  static HRESULT SortScopesOfGraph(const QORBrpGraph* graph, const QORListPtrQORBrpScope& scopes,
                                   QORListPtrQORBrpScope& sorted, QORRawCollint& order);
  /// Every live numbered scope of the graph, sorted.
  static HRESULT SortScopesOfGraph(const QORBrpGraph* graph, QORListPtrQORBrpScope& sorted);

 private:
  const QORBrpGraph* graph_;
};
