// The cell that best stands for an access.

#include "Kivaform/QORZvrBrepAccess/QORZvrBRepAccessTools.h"

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORTolerance.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"

namespace {

constexpr QORTrail kBetterCell{"QORZvrBRepAccessTools::GetBetterCell"};

/// Whether the access is an edge access over several edges, whose short edges are passed over.
bool ChoosesAmongEdges(const QORIBRepAccess_var& access, const QORListValQORCell_var& cells) {
  return cells.Size() > 1 && access->GetDimension() == QORCellDimension::Edge && !As<QORICharacteristicAxis>(access);
}

/// The first edge longer than the tolerance, null when none is; the status of the last length or a failure.
HRESULT FirstLongEdge(const QORListValQORCell_var& cells, double tolerance, QORCell_var& chosen) {
  HRESULT status = S_OK;
  for (const QORCell_var& cell : cells) {
    auto* edge = dynamic_cast<QOREdge*>(cell.Get());
    if (!edge) return kBetterCell.Fail(9003);
    double length = 0.0;
    status = QORZvrGeomUtil::MinorLengthEdge(nullptr, edge, tolerance, length);
    if (FAILED(status)) return kBetterCell.Fail(9004);
    if (length > tolerance) {
      chosen = cell;
      return status;
    }
  }
  return status;
}

}  // namespace

HRESULT QORZvrBRepAccessTools::GetBetterCell(const QORIBRepAccess_var& access, QORCell_var& cell) {
  cell = {};
  const double tolerance = QORTolerance().GetResolution();
  try {
    if (!access) return kBetterCell.Fail(9001);
    const QORListValQORCell_var cells = access->GetBRepCells();
    if (cells.IsEmpty()) return kBetterCell.Fail(9002);
    HRESULT status = S_OK;
    QORCell_var chosen;
    if (ChoosesAmongEdges(access, cells)) {
      status = FirstLongEdge(cells, tolerance, chosen);
      if (FAILED(status)) return status;
    }
    if (!chosen) chosen = cells[1];
    if (!chosen) return kBetterCell.Fail(9005);
    cell = chosen;
    return status;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    cell = {};
    return kBetterCell.Fail(9099);
  }
}
