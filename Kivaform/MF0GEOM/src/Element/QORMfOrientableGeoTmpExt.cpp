// The orientation and representative point of a temporary geometry, read from it at the first question.

#include "Kivaform/MF0GEOM/QORMfOrientableGeoTmpExt.h"

#include "Host/Kernel/QORGeoTemporary.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

QOR_REGISTER(QORMfOrientableGeoTmpExt).Kind(2).Extends("QORGeoTemporary").Answers<QORIOrientation>();

void QORMfOrientableGeoTmpExt::Read() {
  if (read_) return;
  const auto* temporary = dynamic_cast<const QORGeoTemporary*>(Identity());
  if (!temporary) QORMfRaiseNull(L"TemporaryGeo");
  if (FAILED(temporary->GetOrientationValue(orientation_)))
    QORMfRaiseInternal(L"Could not retreive int value from temporary geom.");
  if (FAILED(temporary->GetRepresentativePoint(favourite_)))
    QORMfRaiseInternal(L"Could not retreive Math point from temporary geom.");
  read_ = true;
}

int QORMfOrientableGeoTmpExt::GetOrientation(const QORBody_var&) {
  Read();
  return orientation_;
}

void QORMfOrientableGeoTmpExt::GetFavoritePoint(double point[3], const QORBody_var&) {
  Read();
  favourite_.GetCoord(point[0], point[1], point[2]);
}
