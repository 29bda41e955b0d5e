// Topological-group operators: grouping cells of a body and the group of a topology.

#include "Host/Naming/QORGNVirtualTopoGroupOperator.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportTopoAccess.h"

QOR_REGISTER(QORGNVirtualTopoGroupOperator);
QOR_REGISTER(QORGNTopoGroupOperator).Base("QORGNVirtualTopoGroupOperator");

QORGNTopoGroupManager::QORGNTopoGroupManager(QORBody* body, QORBrpScope* scope) : body_(body), scope_(scope) {}

// Takes ownership of the list on every path: it is wrapped first, so a refused list is freed as
// well and the caller must not touch it after a failure. A topology can be entered only once.
HRESULT QORGNTopoGroupManager::InsertTopoListTopo(QORTopology* topology, QORListPtrQORTopology* list) {
  std::unique_ptr<QORListPtrQORTopology> owned(list);
  if (!topology || !owned || groups_.count(topology)) return E_FAIL;
  groups_[topology] = std::move(owned);
  return S_OK;
}

// The list stays owned by the manager; null means that no list was entered for the topology.
QORListPtrQORTopology* QORGNTopoGroupManager::LocateTopoListTopo(const QORTopology* topology) const {
  const auto found = groups_.find(topology);
  return found == groups_.end() ? nullptr : found->second.get();
}

// Works once per operator: a second call fails and leaves the first manager in place.
HRESULT QORGNVirtualTopoGroupOperator::InitializeTopoGroupOperator(QORBody* body, QORBrpScope* scope) {
  if (!body || !scope || manager_) return E_FAIL;
  manager_ = std::make_unique<QORGNTopoGroupManager>(body, scope);
  return S_OK;
}

// Needs a successful run with the same grouping before it, since the grouping is recorded only at
// the end of one. The group is appended to the list and includes the topology itself.
HRESULT QORGNVirtualTopoGroupOperator::GetSameGroup(OptionForGrouping grouping, QORTopology* topology,
                                                    QORListPtrQORTopology& topologies) const {
  if (!manager_ || grouping != groupedBy_) return E_FAIL;
  const QORListPtrQORTopology* group = manager_->LocateTopoListTopo(topology);
  if (!group) return E_FAIL;
  for (QORTopology* member : *group) topologies.Append(member);
  return S_OK;
}

namespace {

/// The cells a run groups, in the body's order.
QORListPtrQORCell CellsToGroup(const QORBody* body, QORGNVirtualTopoGroupOperator::OptionForRun run, int restricted) {
  QORListPtrQORCell cells;
  if (run == QORGNVirtualTopoGroupOperator::RunFollowedOnly) {
    QORListValQORBaseUnknown_var followed;
    QORRawCollint kinds;
    QORReportTopoAccess::GetFollowedCells(body, followed, kinds);
    for (const auto& handle : followed)
      if (auto* cell = CellOf(handle.Get())) cells.Append(cell);
  } else {
    cells = body->GetAllCells();
  }
  // The restriction keeps edges, of dimension 1, and faces, of dimension 2, without changing their
  // order.
  if (!restricted) return cells;
  QORListPtrQORCell kept;
  for (QORCell* cell : cells)
    if (cell->GetDimension() == 1 || cell->GetDimension() == 2) kept.Append(cell);
  return kept;
}

/// The fathers of the cell's node in the scope, in a stable order; empty without node or father.
std::vector<const QORBrpObject*> OriginOf(const QORBrpScope* scope, QORCell* cell) {
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(QORBaseUnknown_var(cell), nodes);
  if (nodes.IsEmpty()) return {};
  // Lists count from 1, so this is the first node found; further nodes of the cell are not looked
  // at.
  std::vector<const QORBrpObject*> fathers(nodes[1]->GetFathers().begin(), nodes[1]->GetFathers().end());
  // Sorting by key lets cells whose nodes list the same fathers in a different order get equal
  // vectors and so fall into one group.
  std::sort(fathers.begin(), fathers.end(),
            [](const QORBrpObject* a, const QORBrpObject* b) { return a->GetKey() < b->GetKey(); });
  return fathers;
}

}  // namespace

// Apart from the refused values, the grouping does not change the computation, which goes by
// origin; it is recorded for GetSameGroup to compare.
HRESULT QORGNTopoGroupOperator::RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) {
  QORGNTopoGroupManager* manager = GetTopoGroupManager();
  if (!manager || !manager->GetTheBody() || run == RunNone || grouping == GroupNone || grouping == GroupByBRepAccess)
    return E_FAIL;
  const QORListPtrQORCell cells = CellsToGroup(manager->GetTheBody(), run, IsRestrictedComputeToFacesAndEdges());
  // Cells of one dimension and one origin form a group; a cell of no origin stands alone.
  std::map<std::pair<short, std::vector<const QORBrpObject*>>, std::vector<QORCell*>> byOrigin;
  std::vector<std::vector<QORCell*>> groups;
  // Two faces and an edge made from the same single father give a group of two faces and a group
  // of one edge, because the dimension is part of the map key.
  for (QORCell* cell : cells) {
    const std::vector<const QORBrpObject*> origin = OriginOf(manager->GetTheScope(), cell);
    if (origin.empty())
      groups.push_back({cell});
    else
      byOrigin[{cell->GetDimension(), origin}].push_back(cell);
  }
  for (auto& [origin, members] : byOrigin) groups.push_back(members);
  for (const auto& members : groups)
    for (QORCell* cell : members) {
      // Each cell gets a list of its own, so a group of three enters three lists of three. A cell
      // already entered by an earlier run is refused, which makes the new run fail.
      auto list = std::make_unique<QORListPtrQORTopology>();
      for (QORCell* member : members) list->Append(member);
      if (FAILED(manager->InsertTopoListTopo(cell, list.release()))) return E_FAIL;
    }
  SetGroupedBy(grouping);
  return S_OK;
}
