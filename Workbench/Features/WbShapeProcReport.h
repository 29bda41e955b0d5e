#pragma once
// The procedural report of the workbench's shape features: the library's report of geometrical elements,
// given to the form features and the boolean so that each names its result in a scope of its own.

#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"

namespace Workbench {

class WbShapeProcReport : public QORMfGeomElemProcReport {
  QOR_CLASS(WbShapeProcReport);
};

}  // namespace Workbench
