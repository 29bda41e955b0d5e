#pragma once
// Topological-group operators: for each topology of a body, the topologies that belong with it as the naming
// of the body sees them. An operator is initialised on a body and its naming scope, run once, and then
// answers the group of any topology it grouped.

#include <memory>
#include <unordered_map>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

/// The table of an operator: the body, its scope, and the list of topologies grouped with each topology. The
/// body is held weakly: the operators of a body's grouping information live in the body's own extension.
class QORGNTopoGroupManager {
 public:
  QORGNTopoGroupManager(QORBody* body, QORBrpScope* scope);

  QORBody* GetTheBody() const { return body_.GetRaw(); }
  QORBrpScope* GetTheScope() const { return scope_; }
  /// Keeps the list as the group of the topology; E_FAIL, the list deleted, for a null topology or list, or
  /// a topology that has a group already.
  HRESULT InsertTopoListTopo(QORTopology* topology, QORListPtrQORTopology* list);
  /// The group of the topology, or null.
  QORListPtrQORTopology* LocateTopoListTopo(const QORTopology* topology) const;

 private:
  QORWeakRef<QORBody> body_;
  QORBrpScope* scope_;
  std::unordered_map<const QORTopology*, std::unique_ptr<QORListPtrQORTopology>> groups_;
};

class QORGNVirtualTopoGroupOperator : public QORBaseUnknown {
  QOR_CLASS(QORGNVirtualTopoGroupOperator);

 public:
  /// Which topologies a run groups: none, those the naming graph follows, or every cell of the body.
  enum OptionForRun : int { RunNone = 0, RunFollowedOnly = 1, RunAllCells = 2 };
  /// How they are grouped: not at all, by their origin in the naming graph, or by the B-rep accesses that
  /// designate them.
  enum OptionForGrouping : int { GroupNone = 0, GroupByOrigin = 3, GroupByBRepAccess = 4 };

  /// Sets the body and its scope; E_FAIL for a null one, or when the operator is initialised already.
  HRESULT InitializeTopoGroupOperator(QORBody* body, QORBrpScope* scope);
  /// The next run groups faces and edges only.
  void RestrictComputeToFacesAndEdges() { restricted_ = 1; }
  int IsRestrictedComputeToFacesAndEdges() const { return restricted_; }
  /// Fills the table; S_OK, or E_FAIL for an option the operator does not know or without initialisation.
  virtual HRESULT RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) = 0;
  /// Appends the group of the topology (the topology among them); E_FAIL when the operator has not grouped
  /// it, or grouped by another option.
  HRESULT GetSameGroup(OptionForGrouping grouping, QORTopology* topology, QORListPtrQORTopology& topologies) const;

 protected:
  QORGNVirtualTopoGroupOperator() = default;
  QORGNTopoGroupManager* GetTopoGroupManager() const { return manager_.get(); }
  /// Records the option a run grouped by, once it ran.
  void SetGroupedBy(OptionForGrouping grouping) { groupedBy_ = grouping; }

 private:
  std::unique_ptr<QORGNTopoGroupManager> manager_;
  int restricted_ = 0;
  OptionForGrouping groupedBy_ = GroupNone;
};
using QORGNVirtualTopoGroupOperator_var = QORHandle<QORGNVirtualTopoGroupOperator>;

/// The naming graph's own grouping: cells of one dimension whose nodes in the scope come from the same
/// nodes (the pieces of a face a split made, the faces one operation made from one element). A cell whose
/// node has no father, or that has no node, is a group of its own.
class QORGNTopoGroupOperator : public QORGNVirtualTopoGroupOperator {
  QOR_CLASS(QORGNTopoGroupOperator);

 public:
  QORGNTopoGroupOperator() = default;
  HRESULT RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) override;
};
using QORGNTopoGroupOperator_var = QORHandle<QORGNTopoGroupOperator>;
