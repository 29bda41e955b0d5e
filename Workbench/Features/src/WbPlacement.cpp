// The frame of a sketch: on a reference plane or a face, its normal, and its stream.

#include "Workbench/Features/WbPlacement.h"

#include <cmath>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORPlane.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

namespace {
constexpr int kPlacementSize = 9;
}  // namespace

WbPlacement WbPlacement::OfReferencePlane(int rank) {
  switch (rank) {
    case 2:
      return {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    case 3:
      return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    default:
      return {};
  }
}

std::optional<WbPlacement> WbPlacement::OnFace(const QORFace* face, const QORBody* body) {
  const auto* plane = face ? dynamic_cast<const QORPlane*>(face->GetSurface().Get()) : nullptr;
  if (!plane || !body) return std::nullopt;
  // A plane has one normal everywhere: no need to look for a point inside the face, which costs as much
  // as the face has edges.
  QORMathVector normal = face->EvalNormal(0, 0).Vector();
  const auto domains = body->GetCellDomains(face);
  if (domains.Size() > 0 && domains[1].second < 0) normal = -normal;
  const QORMathVector axes[] = {{1, 0, 0}, {0, 1, 0}};
  QORMathVector first = axes[std::abs(normal.GetX()) > 0.9 ? 1 : 0];
  first = first - (first * normal) * normal;
  first.Normalize();
  const QORMathVector second = normal ^ first;
  const QORMathPoint origin = plane->GetOrigin();
  const QORMathPoint foot = QORMathPoint(0, 0, 0) + (((origin - QORMathPoint(0, 0, 0)) * normal) * normal);
  return WbPlacement{foot, first, second};
}

WbPlacement WbPlacement::Read(const QORISpecAttrAccess_var& sketch) {
  const QORRawColldouble values = sketch->GetListOfDoubles(sketch->GetAttrKey(kPlacement));
  if (values.Size() != kPlacementSize) return {};
  return {{values[1], values[2], values[3]}, {values[4], values[5], values[6]}, {values[7], values[8], values[9]}};
}

void WbPlacement::Write(const QORISpecAttrAccess_var& sketch) const {
  sketch->SetListOfDoubles(sketch->GetAttrKey(kPlacement),
                           QORRawColldouble{origin.GetX(), origin.GetY(), origin.GetZ(), u.GetX(), u.GetY(), u.GetZ(),
                                            v.GetX(), v.GetY(), v.GetZ()});
}

QORMathDirection WbPlacement::Normal() const {
  return {u.GetY() * v.GetZ() - u.GetZ() * v.GetY(), u.GetZ() * v.GetX() - u.GetX() * v.GetZ(),
          u.GetX() * v.GetY() - u.GetY() * v.GetX()};
}

}  // namespace Workbench
