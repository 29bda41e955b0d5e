#pragma once
// What the geometric searches share: the box filter, the best and second-best distances of one point, the
// acceptance rule, the kernel objects they make for a computation, and the results of the point searches.

#include <memory>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"

namespace QORGeomRerouteCandidates {

/// The results of the point searches on edges and on faces.
namespace Results {
inline constexpr int kSuccess = 0;
inline constexpr int kNoCandidate = 23;
inline constexpr int kInvalidInput = 27;
inline constexpr int kCannotCreate = 36;
inline constexpr int kCaught = 161;
inline constexpr int kNoneAccepted = 462;
}  // namespace Results

/// A result with its step, for the searches whose breadcrumb carries both.
inline int Failed(const QORTrail& trail, int result, int step) {
  trail.Leave(10000 * result + step);
  return result;
}

/// Appends the cell chosen for one point and its distance to the search's lists, made on the first append.
inline void Record(QORCellListOut& cells, QORDistanceListOut& distances, QORCell* cell, double distance) {
  if (!cells) cells = std::make_unique<QORListPtrQORCell>();
  cells->Append(cell);
  if (!distances) distances = std::make_unique<QORRawColldouble>();
  distances->Append(distance);
}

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
  /// Near enough (below the search distance), or else far enough ahead of the next one (separation). A
  /// best candidate at exactly the search distance is held to separation like any farther one, rather than
  /// refused by both rules.
  bool IsNearOrSeparated(double distance, double factor) const { return best < distance || second > factor * best; }
};

}  // namespace QORGeomRerouteCandidates
