#pragma once
// The topological-group operator on B-rep accesses: the group of a cell is the set of cells that the B-rep
// access decoding the cell designates.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORGNVirtualTopoGroupOperator.h"

class QORZvrWithBATopoGroupOperator : public QORGNVirtualTopoGroupOperator {
  QOR_CLASS(QORZvrWithBATopoGroupOperator);

 public:
  QORZvrWithBATopoGroupOperator() = default;
  /// Groups the topologies the naming graph follows (run 1) and then every other cell of the body (any
  /// other run but 0); the grouping must be 4. E_FAIL with a breadcrumb on any failure; the groups made
  /// before it stay.
  HRESULT RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) override;

 private:
  /// The breadcrumb codes of one loop: the list not made, an element that is no topology, a refused
  /// insertion.
  struct GroupCodes {
    int make;
    int cast;
    int insert;
  };

  HRESULT CheckCanRun(OptionForRun run, OptionForGrouping grouping) const;
  HRESULT GroupFollowedTopologies(HRESULT& last);
  HRESULT GroupRemainingCells(HRESULT& last);
  /// Whether the restriction to faces and edges leaves the topology out.
  bool SkippedByRestriction(const QORBaseUnknown_var& topology) const;
  /// Empties the scope's look-up tables when the naming graph's switch asks it.
  void EmptyScopeTablesWhenAsked() const;
  /// The access that decodes the topology in the operator's body; null when none does.
  QORIBRepAccess_var Decode(const QORBaseUnknown_var& topology) const;
  /// Inserts, as the group of the topology, the cells the access designates in the operator's scope.
  HRESULT InsertGroup(QORTopology* topology, const QORIBRepAccess_var& access, const GroupCodes& codes);
};
using QORZvrWithBATopoGroupOperator_var = QORHandle<QORZvrWithBATopoGroupOperator>;
