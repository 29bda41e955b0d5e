// Sorting the scopes of a graph in creation order, and the ancestors of a scope.

#include "Host/Naming/QORBrpScopeSorter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

HRESULT QORBrpScopeSorter::GetScopeAncestorsList(const QORBrpScope* scope, QORListPtrQORBrpScope& ancestors) const {
  ancestors = QORListPtrQORBrpScope();
  if (!scope || !graph_ || scope->GetGraph() != graph_) return E_FAIL;
  QORListPtrQORBrpScope found;
  if (FAILED(scope->GetAncestorsScope(found))) return E_FAIL;
  std::vector<QORBrpScope*> latestFirst(found.begin(), found.end());
  // Keys grow with every scope made, so they order scopes by creation, deleted ones too.
  std::stable_sort(latestFirst.begin(), latestFirst.end(),
                   [](const QORBrpScope* left, const QORBrpScope* right) { return left->GetKey() > right->GetKey(); });
  for (QORBrpScope* ancestor : latestFirst) ancestors.Append(ancestor);
  return S_OK;
}

HRESULT QORBrpScopeSorter::SortScopesOfGraph(const QORBrpGraph* graph, QORListPtrQORBrpScope& sorted) {
  sorted = QORListPtrQORBrpScope();
  if (!graph) return E_FAIL;
  return graph->GetSortedScopes(sorted);
}

HRESULT QORBrpScopeSorter::SortScopesOfGraph(const QORBrpGraph* graph, const QORListPtrQORBrpScope& scopes,
                                             QORListPtrQORBrpScope& sorted, QORRawCollint& order) {
  sorted = QORListPtrQORBrpScope();
  order = QORRawCollint();
  QORListPtrQORBrpScope all;
  if (FAILED(SortScopesOfGraph(graph, all))) return E_FAIL;
  std::unordered_map<const QORBrpScope*, int> rank;
  for (int index = 1; index <= all.Size(); ++index) rank.emplace(all[index], index);
  std::vector<std::pair<int, int>> ranked;  // (rank in the graph, position in the input)
  for (int index = 1; index <= scopes.Size(); ++index) {
    const auto found = rank.find(scopes[index]);
    if (found == rank.end()) return E_FAIL;
    ranked.emplace_back(found->second, index);
  }
  std::stable_sort(ranked.begin(), ranked.end());
  for (const auto& [graphRank, position] : ranked) {
    sorted.Append(scopes[position]);
    order.Append(position);
  }
  return S_OK;
}
