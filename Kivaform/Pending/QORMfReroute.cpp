// The reroute of selectors through specific elements is not written yet: no selector comes out through a
// specific element.

#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"

HRESULT QORMfRerouteReplacePacket::GetSpecificReroutedSelector(const QORIBRepAccess_var&, const QORISpecObject_var&,
                                                               const QORIBRepAccess_var&, const QORISpecObject_var&,
                                                               const QORListValQORISpecObject_var&, QORReportSelect*,
                                                               QORReportSelect*, QORReportSelect*,
                                                               QORReportSelect_var& rerouted) {
  rerouted = {};
  return E_FAIL;
}

// The analysis of one specific element's named sub-elements is not written yet: it refuses and gives no
// pair.

#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"

HRESULT QORMfRerouteAggregate::SpecificElementAnalysis(const QORISpecObject_var&, QORSysSimpleHashTable&,
                                                       QORListValQORBaseUnknown_var&, QORListPtrQORReportSelect&) {
  return E_NOTIMPL;
}
