// The bounding plane feature: its support and side, the refused move, its fixed orientation and the plane
// it answers to the kernel.

#include "Kivaform/MF0GEOM/QORMfBoundingPlane.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

// Keeps a support and a side as attributes of the feature and derives the geometry from them. The
// axis getters and the favourite point call ComputeBoundingPlane each time and cache nothing, so
// they follow a changed support. SetSupportAndSide has to come first, because GetSupport and
// GetSide raise when their attribute has no value. Moving the plane or setting its axis is
// refused, and GetMovable names the support as the object to move.
QOR_REGISTER(QORMfBoundingPlane)
    .Kind(2)
    .Extends(MfBoundingPlane)
    .Answers<QORIMfBoundingPlane, QORIMove, QORIOrientation, QORIPlane>();

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfBoundingPlane";

// Does not return. The caller hands in its own line, so the error reports which operation was
// refused and not this helper.
[[noreturn]] void RefuseOnBoundingPlane(int line) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, line,
                                          QORUnicodeString(L"Not available on a bounding plane"));
}

}  // namespace

QORISpecObject_var QORMfBoundingPlane::GetSupport() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  // Testing before reading turns an unset support into an internal error with a clear text, so
  // callers need not handle a missing value.
  if (!access->TestAttributeValue(key)) QORMfRaiseInternal(kSource, L"attribute Support not valuated");
  return access->GetSpecObject(key);
}

QORUnicodeString QORMfBoundingPlane::GetSide() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfBoundingPlaneSide(access);
  QORMfAssume(access->TestAttributeValue(key) != 0, "acc->TestAttributeValue(ZVKey_BoundingPlane_Side(acc))", kSource,
              __LINE__);
  return access->GetString(key);
}

// Stores both attributes and then places the feature under its support. The side is not compared
// with the known keywords here; an unknown one raises later, when the plane is computed.
void QORMfBoundingPlane::SetSupportAndSide(const QORISpecObject_var& support, const QORUnicodeString& side) {
  QORMfAssume(bool(support), "!!FeatSupport", kSource, __LINE__);
  const auto access = As<QORISpecAttrAccess>(Identity());
  QORMfAssume(bool(support), "!!FeatSupport", kSource, __LINE__);
  access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalSubElementSupport(access), support.Get());
  access->SetString(QORKeySetKivo::GetKeyMfBoundingPlaneSide(access), side);
  // Whether the support takes the bounding plane as a child is the support's rule; the plane is stored.
  As<QORIMechanicalFeature>(Identity())->ChangeMechanicalFather(As<QORIMechanicalFeature>(support));
}

void QORMfBoundingPlane::Move(const QORMathTransformation&) { RefuseOnBoundingPlane(__LINE__); }

QORListValQORBaseUnknown_var QORMfBoundingPlane::GetMovable() {
  QORListValQORBaseUnknown_var movable;
  movable.Append(QORBaseUnknown_var(GetSupport()));
  return movable;
}

// The orientation is fixed because the side is already expressed in the normal of the computed
// plane.
int QORMfBoundingPlane::GetOrientation(const QORBody_var&) { return 1; }

void QORMfBoundingPlane::GetFavoritePoint(double point[3], const QORBody_var&) {
  ComputeBoundingPlane().GetOrigin().GetCoord(point[0], point[1], point[2]);
}

const QORTolerance& QORMfBoundingPlane::GetTolerance() { return QORGetDefaultTolerance(); }

QORMathPlane QORMfBoundingPlane::GetAxis() { return ComputeBoundingPlane(); }

void QORMfBoundingPlane::GetAxis(QORMathPoint& origin, QORMathDirection& first, QORMathDirection& second) {
  // One computation serves the origin and both directions, so the three values belong to the same
  // plane.
  const QORMathPlane plane = ComputeBoundingPlane();
  origin = plane.GetOrigin();
  plane.GetDirections(first, second);
}

void QORMfBoundingPlane::GetAxis(QORMathPlane& axis) { axis = ComputeBoundingPlane(); }

void QORMfBoundingPlane::GetOriginAndNormal(QORMathPoint& origin, QORMathDirection& normal) {
  const QORMathPlane plane = ComputeBoundingPlane();
  origin = plane.GetOrigin();
  normal = plane.GetNormal();
}

void QORMfBoundingPlane::SetAxis(const QORMathPlane&) { RefuseOnBoundingPlane(__LINE__); }
