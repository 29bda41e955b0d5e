#pragma once
// The frame of a sketch: an origin and two directions in space, the sketch's x and y axes. It carries a
// sketch's 2D coordinates into space and back.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

namespace Workbench {

struct WbPlacement {
  QORMathPoint origin{0, 0, 0};
  QORMathVector u{1, 0, 0};
  QORMathVector v{0, 1, 0};

  /// The frame of the part's reference plane of that rank (1 xy, 2 yz, 3 zx).
  static WbPlacement OfReferencePlane(int rank);
  /// The frame a sketch holds in its placement attribute; the xy frame when it holds none.
  static WbPlacement Read(const QORISpecAttrAccess_var& sketch);
  void Write(const QORISpecAttrAccess_var& sketch) const;

  QORMathPoint ToSpace(double x, double y) const { return origin + x * u + y * v; }
  QORMathDirection Normal() const;
};

}  // namespace Workbench
