#pragma once
// The procedural report of the workbench's shape features: the library's report of geometrical elements,
// given to the form features and the boolean so that each names its result in a scope of its own, with the
// fast-run data read back from it.

#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReportProtected.h"

namespace Workbench {

class WbShapeProcReport : public QORMfGeomElemProcReport {
  QOR_CLASS(WbShapeProcReport);
};

/// The fast-run data of the same reports.
class WbShapeProcReportProtected : public QORMfGeomElemProcReportProtected {
  QOR_CLASS(WbShapeProcReportProtected);
};

}  // namespace Workbench
