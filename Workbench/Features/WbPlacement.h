#pragma once
// The frame of a sketch: an origin and two directions in space, the sketch's x and y axes. It carries a
// sketch's 2D coordinates into space and back.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

#include <optional>

namespace Workbench {

struct WbPlacement {
  QORMathPoint origin{0, 0, 0};
  QORMathVector u{1, 0, 0};
  QORMathVector v{0, 1, 0};

  /// The frame of the part's reference plane of that rank (1 xy, 2 yz, 3 zx).
  static WbPlacement OfReferencePlane(int rank);
  /// The frame of a planar face of a body: on the face's plane, its normal pointing out of the body, its
  /// first axis the x axis laid on the plane (the y axis for a plane normal to x), its origin the foot of
  /// the origin. None for a face that is not planar.
  static std::optional<WbPlacement> OnFace(const QORFace* face, const QORBody* body);
  /// The frame a sketch holds in its placement attribute; the xy frame when it holds none.
  static WbPlacement Read(const QORISpecAttrAccess_var& sketch);
  void Write(const QORISpecAttrAccess_var& sketch) const;

  QORMathPoint ToSpace(double x, double y) const { return origin + x * u + y * v; }
  QORMathDirection Normal() const;
  /// Whether the other frame is this one: the same plane, the same side out, the same axes.
  bool SamePlane(const WbPlacement& other, double tolerance = 1e-6) const {
    return origin.DistanceTo(other.origin) < tolerance && (u - other.u).Norm() < tolerance &&
           (v - other.v).Norm() < tolerance;
  }
};

}  // namespace Workbench
