// The reroute's update request: a process-wide byte that nothing raises until the reroute is written.

#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"

namespace {
unsigned char updateRequest = 0;
}

unsigned char QORMfRerouteUtils::GetUpdateRequest() { return updateRequest; }
void QORMfRerouteUtils::SetUpdateRequest(unsigned char request) { updateRequest = request; }

// The geometric mapping of cells is not written yet: no access is found for any cell.
HRESULT FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
    int, const QORRawCollint*, int, QORBrpScope*, const QORCell_var&, int, const QORISpecObject_var&,
    QORListValQORBaseUnknown_var*, QORRawCollint*, QORRawCollint*, QORCell_var& matched, QORIBRepAccess_var& access) {
  matched = {};
  access = {};
  return E_FAIL;
}

// The lengths of edges are not measured yet.
HRESULT QORZvrGeomUtil::MinorLengthEdge(QORTopData*, QOREdge*, double, double& length) {
  length = 0.0;
  return E_NOTIMPL;
}

// The mass properties of the geometric utilities are not written yet: no centre is computed.
HRESULT QORZvrGeomUtil::GetTheGravityCenter(QORTopData*, QORGeometry*, QORMathPoint&, double*, double*, double*,
                                            QORMath3x3Matrix*) {
  return E_NOTIMPL;
}
