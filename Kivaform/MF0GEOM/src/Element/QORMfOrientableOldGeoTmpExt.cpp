// The orientation of a temporary plane, sphere, cylinder, cone, line or point, taken from the geometry it was
// copied from, and the point that stands for the copy.

#include "Kivaform/MF0GEOM/QORMfOrientableOldGeoTmpExt.h"

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Runtime/QORError.h"

QOR_REGISTER(QORMfOrientableOldGeoTmpExt)
    .Kind(2)
    .Extends("QORPlaneTmp", "QORSphereTmp", "QORCylinderTmp", "QORConeTmp", "QORLineTmp", "QORCartesianPointTmp")
    .Answers<QORIOrientation>();

namespace {

/// The middle of the reference line's limits, where the reference lies.
QORMathPoint MiddleOfReference(const QORGeoTemporary& temporary) {
  const auto* line = dynamic_cast<const QORCurve*>(temporary.GetReference().Get());
  if (!line) return {0, 0, 0};
  double start = 0, end = 0;
  line->GetLimits(start, end);
  return line->Eval(start + 0.5 * (end - start));
}

}  // namespace

void QORMfOrientableOldGeoTmpExt::Read() {
  if (read_) return;
  read_ = true;
  const auto* temporary = dynamic_cast<const QORGeoTemporary*>(Identity());
  if (!temporary) return;
  {
    // The handle on the reference geometry goes once its orientation is taken.
    const QORGeometry_var reference = temporary->GetReference();
    referenceOrientation_ = As<QORIOrientation>(reference);
  }
  transformation_ = temporary->GetMatrix();
  if (!referenceOrientation_) ComputeFavouritePoint(*temporary);
}

void QORMfOrientableOldGeoTmpExt::ComputeFavouritePoint(const QORGeoTemporary& temporary) {
  if (const auto* plane = dynamic_cast<const QORPlaneTmp*>(&temporary)) {
    favourite_ = plane->GetAxis().GetOrigin();
  } else if (const auto* sphere = dynamic_cast<const QORSphereTmp*>(&temporary)) {
    const QORMathAxis axis = sphere->GetAxis();
    favourite_ = axis.GetOrigin() + sphere->GetRadius() * axis.GetFirstDirection();
  } else if (const auto* cylinder = dynamic_cast<const QORCylinderTmp*>(&temporary)) {
    const QORMathAxis axis = cylinder->GetAxis();
    favourite_ = axis.GetOrigin() + cylinder->GetRadius() * axis.GetSecondDirection();
  } else if (const auto* cone = dynamic_cast<const QORConeTmp*>(&temporary)) {
    const QORMathAxis axis = cone->GetAxis();
    favourite_ = axis.GetOrigin() + cone->GetStartRadius() * axis.GetSecondDirection();
  } else if (dynamic_cast<const QORLineTmp*>(&temporary)) {
    favourite_ = transformation_ * MiddleOfReference(temporary);
  } else if (const auto* point = dynamic_cast<const QORCartesianPointTmp*>(&temporary)) {
    favourite_ = point->GetMathPoint();
  }
}

int QORMfOrientableOldGeoTmpExt::GetOrientation(const QORBody_var& body) {
  Read();
  if (!referenceOrientation_) return 0;
  try {
    return referenceOrientation_->GetOrientation(body);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 0;
  }
}

void QORMfOrientableOldGeoTmpExt::GetFavoritePoint(double point[3], const QORBody_var& body) {
  Read();
  QORMathPoint favourite = favourite_;
  if (referenceOrientation_) {
    double own[3] = {0, 0, 0};
    referenceOrientation_->GetFavoritePoint(own, body);
    favourite = transformation_ * QORMathPoint(own);
  }
  favourite.GetCoord(point[0], point[1], point[2]);
}
