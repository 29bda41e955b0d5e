// The reroute's update request: a process-wide byte that nothing raises until the reroute is written.

#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"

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
