// Groups a body's cells by the B-rep accesses that decode them.

#include "Kivaform/QORZvrBrepAccess/QORZvrWithBATopoGroupOperator.h"

#include <memory>
#include <new>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMonitorPoint.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

QOR_REGISTER(QORZvrWithBATopoGroupOperator).Kind(1).LateType("QORNull").Base("QORBaseUnknown");

namespace {

constexpr QORTrail kRunTrail{"QORZvrWithBATopoGroupOperator::RunTopoGroupOperator"};
constexpr QORTrail kNotDecodedTrail{"QORZvrWithBATopoGroupOperator::RunTopoGroupOperator NbErrorDecode"};

/// Times its lifetime under the monitoring point of the grouping loops, when the naming graph's switch asks.
class TimedLoop {
 public:
  // The switch is read once per object, so a start point gets its stop point even if the switch
  // changes in between.
  TimedLoop() : timed_(QORBrpFLAGS::GN_DBG_ACTIVE_PCS() != 0) {
    if (timed_) QORMakeStartPoint(kPoint);
  }
  // A copy would stop the same monitoring point a second time when destroyed.
  TimedLoop(const TimedLoop&) = delete;
  TimedLoop& operator=(const TimedLoop&) = delete;
  ~TimedLoop() {
    if (timed_) QORMakeStopPoint(kPoint);
  }

 private:
  static constexpr const char* kPoint = "JT01PERF";
  bool timed_;
};

}  // namespace

// Groups the followed topologies first, then the body's remaining cells unless the run is limited
// to the followed ones. The order matters, since the second pass skips what already has a group.
HRESULT QORZvrWithBATopoGroupOperator::RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) {
  // Both switches are read before the first run's checks, once a process.
  QORBrpFLAGS::GN_EMPTY_HTAB_LOCATE();
  QORBrpFLAGS::GN_DBG_ACTIVE_PCS();
  return kRunTrail.Guard(9299, [&]() -> HRESULT {
    if (FAILED(CheckCanRun(run, grouping))) return E_FAIL;
    HRESULT last = S_OK;
    if (FAILED(GroupFollowedTopologies(last))) return E_FAIL;
    if (run != RunFollowedOnly && FAILED(GroupRemainingCells(last))) return E_FAIL;
    // The grouping is recorded after the requested passes succeed, so a failed run does not set
    // it.
    SetGroupedBy(grouping);
    return last;
  });
}

// Each test protects the next, as the body, scope and graph are reached through the manager. The
// grouping passes rely on these checks and use the pointers without testing them again.
HRESULT QORZvrWithBATopoGroupOperator::CheckCanRun(OptionForRun run, OptionForGrouping grouping) const {
  if (run == RunNone) return kRunTrail.Fail(9201);
  if (grouping != GroupByBRepAccess) return kRunTrail.Fail(9202);
  const QORGNTopoGroupManager* manager = GetTopoGroupManager();
  if (!manager) return kRunTrail.Fail(9203);
  if (!manager->GetTheBody()) return kRunTrail.Fail(9204);
  if (!manager->GetTheScope()) return kRunTrail.Fail(9205);
  if (!manager->GetTheScope()->GetGraph()) return kRunTrail.Fail(9206);
  return S_OK;
}

// Makes one group for each topology that the naming graph follows in the body. One that cannot be
// decoded stops the run here, whereas GroupRemainingCells merely counts it.
HRESULT QORZvrWithBATopoGroupOperator::GroupFollowedTopologies(HRESULT& last) {
  // Each pass has its own numbers, which tell where InsertGroup failed.
  static constexpr GroupCodes kCodes{9213, 9214, 9215};
  const QORGNTopoGroupManager* manager = GetTopoGroupManager();
  QORListValQORBaseUnknown_var followed;
  QORReportTopoAccess::GetFollowedTopologies(manager->GetTheBody(), followed, manager->GetTheScope()->GetGraph());
  const TimedLoop timed;
  for (const QORBaseUnknown_var& topology : followed) {
    if (SkippedByRestriction(topology)) continue;
    EmptyScopeTablesWhenAsked();
    const QORIBRepAccess_var access = Decode(topology);
    if (!access) return kRunTrail.Fail(9211);
    last = InsertGroup(dynamic_cast<QORTopology*>(topology.Get()), access, kCodes);
    if (FAILED(last)) return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrWithBATopoGroupOperator::GroupRemainingCells(HRESULT& last) {
  static constexpr GroupCodes kCodes{9223, 9224, 9225};
  const QORGNTopoGroupManager* manager = GetTopoGroupManager();
  int notDecoded = 0;
  const TimedLoop timed;
  for (QORCell* cell : manager->GetTheBody()->GetAllCells()) {
    const QORBaseUnknown_var topology(cell);
    // A cell that already has a list in the manager, for instance from the first pass, is not
    // grouped again.
    if (SkippedByRestriction(topology) || manager->LocateTopoListTopo(cell)) continue;
    EmptyScopeTablesWhenAsked();
    const QORIBRepAccess_var access = Decode(topology);
    if (!access) {
      ++notDecoded;
      continue;
    }
    last = InsertGroup(cell, access, kCodes);
    if (FAILED(last)) return E_FAIL;
  }
  // The count is left as a negative number, so three undecoded cells give -3, and the run still
  // succeeds.
  if (notDecoded > 0) kNotDecodedTrail.Leave(-notDecoded);
  return S_OK;
}

// Without the restriction nothing is skipped. With it, edges and faces pass, while vertices,
// volumes and topologies that are not cells are left out.
bool QORZvrWithBATopoGroupOperator::SkippedByRestriction(const QORBaseUnknown_var& topology) const {
  if (!IsRestrictedComputeToFacesAndEdges()) return false;
  const auto* cell = CellOf(topology);
  return !cell || (cell->GetDimension() != QORCellDimension::Edge && cell->GetDimension() != QORCellDimension::Face);
}

// Both passes call this just before decoding, so when the switch is on each decoding starts with
// these two scope tables emptied.
void QORZvrWithBATopoGroupOperator::EmptyScopeTablesWhenAsked() const {
  if (!QORBrpFLAGS::GN_EMPTY_HTAB_LOCATE()) return;
  QORBrpScope* scope = GetTopoGroupManager()->GetTheScope();
  scope->EmptyBrpAtomTable();
  scope->EmptyShortAtomTable();
}

// The result is null when the object is neither a cell nor a topology, and each pass decides what
// a null access means.
QORIBRepAccess_var QORZvrWithBATopoGroupOperator::Decode(const QORBaseUnknown_var& topology) const {
  const QORBody_var body(GetTopoGroupManager()->GetTheBody());
  if (auto* cell = CellOf(topology)) return QORBRepDecodeCellInBody(QORCell_var(cell), body);
  // A followed domain is decoded as the topology it is.
  QORIBRepAccess_var access;
  if (auto* domain = dynamic_cast<QORTopology*>(topology.Get()))
    QORBRepDecodeTopologyInBody(access, QORTopology_var(domain), body);
  return access;
}

// Collects the cells that the access gives in the scope and files them under `topology`. One
// element that is not a topology rejects the whole group, and the unfinished list is freed on
// return.
HRESULT QORZvrWithBATopoGroupOperator::InsertGroup(QORTopology* topology, const QORIBRepAccess_var& access,
                                                   const GroupCodes& codes) {
  QORGNTopoGroupManager* manager = GetTopoGroupManager();
  // Made without throwing, so that running out of memory is a failure with its own code.
  std::unique_ptr<QORListPtrQORTopology> group(new (std::nothrow) QORListPtrQORTopology);
  if (!group) return kRunTrail.Fail(codes.make);
  for (const QORCell_var& element : access->GetBRepCells(manager->GetTheScope(), MfDefaultBRepType)) {
    auto* member = dynamic_cast<QORTopology*>(element.Get());
    if (!member) return kRunTrail.Fail(codes.cast);
    group->Append(member);
  }
  // Ownership of the list passes to the manager with the call, whether or not the insertion
  // succeeds, so it must not be used or deleted here afterwards.
  if (FAILED(manager->InsertTopoListTopo(topology, group.release()))) return kRunTrail.Fail(codes.insert);
  return S_OK;
}
