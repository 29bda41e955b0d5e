// The mapping of the cells of two bodies by their geometry.

#include "Host/Kernel/QORBodiesMapping.h"

#include <cmath>
#include <set>

namespace {

/// The size that tells cells at one place apart: length, area or volume; 0 for a vertex.
double SizeOf(const QORCell* cell) {
  switch (cell->GetDimension()) {
    case 1:
      return static_cast<const QOREdge*>(cell)->GetLength();
    case 2:
      return static_cast<const QORFace*>(cell)->GetArea();
    case 3:
      return static_cast<const QORVolume*>(cell)->GetVolume();
    default:
      return 0;
  }
}

}  // namespace

// Pairs cells of equal dimension, vertices first and volumes last. Each cell of the first body
// takes the first free cell of the second that is the same cell or agrees in centre and size, and
// a cell once taken is not offered again.
QORBodiesMapping::QORBodiesMapping(const QORBody* first, const QORBody* second, int, double tolerance) {
  if (!first || !second) QORThrowNullHandle("QORBody");
  std::set<const QORCell*> matched;
  for (short dimension = 0; dimension <= 3; ++dimension) {
    const QORListPtrQORCell mine = first->GetAllCells(dimension), theirs = second->GetAllCells(dimension);
    // Catches extra cells of the second body, which the loop below never visits as its own: 5
    // faces against 6 may all find a match and still add 1 here.
    if (mine.Size() != theirs.Size()) differences_ += std::abs(mine.Size() - theirs.Size());
    for (QORCell* cell : mine) {
      const QORMathPoint centre = cell->EstimateCenter();
      const double size = SizeOf(cell);
      QORCell* match = nullptr;
      for (QORCell* other : theirs) {
        if (matched.count(other)) continue;
        // The allowance for size grows with the size: at tolerance 0.01 an area of 99 may differ
        // by 1, while a size near zero may differ by about 0.01.
        if (other == cell || (other->EstimateCenter().DistanceTo(centre) <= tolerance &&
                              std::abs(SizeOf(other) - size) <= tolerance * (1 + size))) {
          match = other;
          break;
        }
      }
      if (!match) {
        ++differences_;
        continue;
      }
      matched.insert(match);
      images_[cell] = match;
    }
  }
  same_ = differences_ == 0;
}

// Null for a cell that found no match and for one that is not in the first body.
QORCell* QORBodiesMapping::GetImage(const QORCell* cell) const {
  auto found = images_.find(cell);
  return found == images_.end() ? nullptr : found->second;
}

std::unique_ptr<QORBodiesMapping> CreateBodiesMapping(const QORBody* first, const QORBody* second, int mode,
                                                      double tolerance) {
  return std::make_unique<QORBodiesMapping>(first, second, mode, tolerance);
}
