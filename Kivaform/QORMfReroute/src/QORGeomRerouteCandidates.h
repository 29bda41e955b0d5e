#pragma once
// What the geometric searches share: the box filter, the best and second-best distances of one point, the
// acceptance rule, and the kernel objects they make for a computation.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathPoint.h"

namespace QORGeomRerouteCandidates {

/// A kernel object made for one computation (a point, a temporary body), taken out of its factory when the
/// computation ends, on any path. An empty object is left alone.
class Temporary {
 public:
  Temporary(QORGeoFactory* factory, QORGeometry* object) : factory_(factory), object_(object) {}
  ~Temporary() {
    if (factory_ && object_) factory_->Remove(object_.Get());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

 private:
  QORGeoFactory* factory_;
  QORGeometry_var object_;
};

/// Whether the candidate's box meets the cube of half-side `margin` around the point; boxes that only
/// touch it count.
inline bool IsInBox(const QORCell* cell, const QORMathPoint& point, double margin) {
  const QORMathBox cube(point.GetX() - margin, point.GetX() + margin, point.GetY() - margin, point.GetY() + margin,
                        point.GetZ() - margin, point.GetZ() + margin);
  return cube.IsIntersecting(cell->GetBoundingBox()) != 0;
}

/// The nearest candidate of one point and the distance of the next one; ties keep the earlier candidate.
struct Nearest {
  double best;
  double second;
  QORCell* cell = nullptr;
  /// How often the best distance improved.
  int improvements = 0;

  /// Offers a candidate at `distance`; true when it became the best.
  bool Offer(QORCell* candidate, double distance) {
    if (distance < best) {
      second = best;
      best = distance;
      cell = candidate;
      ++improvements;
      return true;
    }
    if (distance < second) second = distance;
    return false;
  }
  /// Near enough (below the search distance), or far enough ahead of the next one (separation).
  bool IsNearOrSeparated(double distance, double factor) const {
    return best < distance || (best > distance && second > factor * best);
  }
};

}  // namespace QORGeomRerouteCandidates
