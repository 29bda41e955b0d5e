// Edges and vertices resolve through the neighbourhoods of the scope's body.

#include "Host/Naming/QORReportEdgeSelect.h"
#include "Host/Runtime/QORError.h"

// Raises a QORInternalError whatever the scope, so a caller gets no Resolution and must handle the
// error to go on.
QORReportSelect::Resolution QORReportEdgeSelect::Resolve(QORBrpScope*) const {
  QORThrowError<QORInternalError>("Host/Naming/src/QORReportEdgeResolve.cpp", __LINE__, 0x20001u,
                                  "EdgeResolutionUnavailable", "");
}

// Raises the same error for any arguments; no selector is returned, not even a null one.
QORReportSelect_var QORReportSelect::FromEdgeTopology(QORBrpScope*, const QORBaseUnknown_var&, int) {
  QORThrowError<QORInternalError>("Host/Naming/src/QORReportEdgeResolve.cpp", __LINE__, 0x20001u,
                                  "EdgeResolutionUnavailable", "");
}
