// The orientation of a 3D geometrical element whose result is an axis system or a single cell of dimension 2
// or less, with the precondition that says so.

#include "Kivaform/MF0GEOM/QORMf3DGeomEltOrientation.h"

#include "Host/Kernel/QORCell.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Offers an orientation only for elements whose body passes the precondition, and then answers 0
// with a representative point. The precondition and GetFavoritePoint read the body separately but
// classify it in the same order, axis system first and single cell second, and should be changed
// together.
QOR_REGISTER(QORMf3DGeomEltOrientation)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIOrientation>(QORMf3DGeometricalElementOrientationPreCond);

int QORMf3DGeometricalElementOrientationPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIOrientation::IID()) return 0;
  const QORBody_var body = QORMfBRepUtils::GetBody(QORBaseUnknown_var(object));
  if (!body) return 0;
  if (QORMfTopoServices::IsAxisSystem(body)) return 1;
  const QORCell_var cell = QORMfTopoServices::GetUniqueCellLowDimBasicBody(body);
  // Dimensions 0, 1 and 2 pass; a cell of dimension 3 is refused, as is a body without a unique
  // cell.
  return cell && cell->GetDimension() <= 2 ? 1 : 0;
}

int QORMf3DGeomEltOrientation::GetOrientation(const QORBody_var&) { return 0; }

void QORMf3DGeomEltOrientation::GetFavoritePoint(double point[3], const QORBody_var&) {
  QORMathPoint favourite(0, 0, 0);
  const QORBody_var body = QORMfBRepUtils::GetBody(QORBaseUnknown_var(Identity()));
  if (body && QORMfTopoServices::IsAxisSystem(body)) {
    QORMfTopoServices::GetAxisSystemOrigin(body, favourite);
  } else if (body) {
    // The dimension is not tested again here. Without a body or a cell the point remains the
    // origin.
    if (const QORCell_var cell = QORMfTopoServices::GetUniqueCellLowDimBasicBody(body))
      QORMfTopoServices::EstimateCenter(cell, favourite);
  }
  point[0] = favourite.GetX();
  point[1] = favourite.GetY();
  point[2] = favourite.GetZ();
}
