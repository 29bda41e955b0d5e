// The orientation of planes, lines and points: never oriented, and represented by a point of the geometry
// associated with the element's naming scope.

#include "Kivaform/MF0GEOM/QOR3DWFLumoR1OrientationExt.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Answers orientation 0 for any body, and finds the favourite point by going from the extended
// object to its scope, then to the geometry of that scope. The body argument plays no part in
// either answer.
QOR_REGISTER(QOR3DWFLumoR1OrientationExt).Kind(2).Extends("Plane", "3DLine", "3DPoint").Answers<QORIOrientation>();

namespace {

// Takes a plane's origin, a point's own position, or the middle of a line's limits: limits 2 and 6
// evaluate the line at 4. Other geometry gives the origin of space.
QORMathPoint PointOfGeometry(QORBaseUnknown* geometry) {
  if (auto* plane = dynamic_cast<QORPlane*>(geometry)) return plane->GetMathPlane().GetOrigin();
  if (auto* line = dynamic_cast<QORLine*>(geometry)) {
    double start = 0, end = 0;
    line->GetLimits(start, end);
    return line->Eval(start + 0.5 * (end - start));
  }
  if (auto* point = dynamic_cast<QORPoint*>(geometry)) return point->GetMathPoint();
  return QORMathPoint(0, 0, 0);
}

}  // namespace

int QOR3DWFLumoR1OrientationExt::GetOrientation(const QORBody_var&) { return 0; }

void QOR3DWFLumoR1OrientationExt::GetFavoritePoint(double point[3], const QORBody_var&) {
  // Stays at the origin when the scope or its geometry is missing, so the caller's array is filled
  // in either case.
  QORMathPoint favourite(0, 0, 0);
  if (const QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(Identity()), nullptr, 0))
    if (const QORBaseUnknown_var geometry = QORMfGNServices::GetAssociatedGeometry(scope))
      favourite = PointOfGeometry(geometry.Get());
  point[0] = favourite.GetX();
  point[1] = favourite.GetY();
  point[2] = favourite.GetZ();
}
