#include "Workbench/Features/WbPlacement.h"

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
