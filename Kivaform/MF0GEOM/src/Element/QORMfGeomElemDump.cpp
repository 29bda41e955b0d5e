// The debug dump of a geometrical element: the full dump of the feature on the modeler's trace.

#include "Kivaform/MF0GEOM/QORMfGeomElemDump.h"

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

QOR_REGISTER(QORMfGeomElemDump).Kind(4).Extends("GeometricalElement").Answers<QORIDump>();

void QORMfGeomElemDump::Dump(int level) {
  QORZvrBrepDump::DumpFeature(As<QORISpecObject>(QORBaseUnknown_var(Identity())), level);
}
