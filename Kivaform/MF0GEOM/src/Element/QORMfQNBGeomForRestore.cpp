// The restore of a 3D geometrical element after reading: its interfaces delegated again to its result's
// geometry.

#include "Kivaform/MF0GEOM/QORMfQNBGeomForRestore.h"

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QORMfQNBGeomForRestore).Kind(4).Extends("GeometricalElement3D").Answers<QORIMfRestore>();

int QORMfQNBGeomForRestore::Restore() {
  return QORMfBRepServices::RestoreDelegatedInterfaces(As<QORISpecObject>(QORBaseUnknown_var(Identity())));
}
