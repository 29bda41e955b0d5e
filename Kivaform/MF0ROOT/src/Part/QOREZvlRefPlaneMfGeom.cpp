// The reference planes of the part: the restore of their delegation, and their geometry.

#include "Kivaform/MF0ROOT/QOREZvlRefPlaneMfGeom.h"

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QOREZvlRefPlaneForRestore).Kind(4).Extends("MechanicalRefPlane").Answers<QORIMfRestore>();
QOR_REGISTER(QOREZvlRefPlaneMfGeom).Kind(4).Extends("MechanicalRefPlane").Answers<QORIMfGeom>();

namespace {

/// The surfaces of the plane's bodies: dimension 2 of the body geometry.
constexpr int kPlaneDimension = 2;

}  // namespace

int QOREZvlRefPlaneForRestore::Restore() {
  return QORMfBRepServices::RestoreDelegatedInterfacesWFS(QORBaseUnknown_var(Identity()), kPlaneDimension);
}

void QOREZvlRefPlaneMfGeom::GetQORGeometry(QORListValQORBaseUnknown_var& geometries) {
  QORMfBRepServices::GetDelegatedGeometryWFS(QORBaseUnknown_var(As<QORIGeometricalElement>(Identity())), &geometries,
                                             -1);
}

QORGeometry_var QOREZvlRefPlaneMfGeom::GetQORGeometry() {
  QORListValQORBaseUnknown_var geometries;
  GetQORGeometry(geometries);
  return geometries.Size() > 0 ? As<QORGeometry>(geometries[1]) : QORGeometry_var();
}
