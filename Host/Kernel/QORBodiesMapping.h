#pragma once
// Matches the cells of two bodies by their geometry: each cell of the first with the cell of the second
// of the same dimension that lies where it lies (same centre estimate and same size within the tolerance).
// The status is 1 when every cell of each body has its match, 0 otherwise.

#include <map>
#include <memory>

#include "Host/Kernel/QORBody.h"

class QORBodiesMapping {
 public:
  QORBodiesMapping(const QORBody* first, const QORBody* second, int mode, double tolerance);
  /// 1 when the two bodies have the same cells in the same places, 0 otherwise.
  int GetStatus() const { return same_ ? 1 : 0; }
  /// The match of a cell of the first body, or null.
  QORCell* GetImage(const QORCell* cell) const;
  int GetNbDifferences() const { return differences_; }

 private:
  std::map<const QORCell*, QORCell*> images_;
  int differences_ = 0;
  bool same_ = false;
};

std::unique_ptr<QORBodiesMapping> CreateBodiesMapping(const QORBody* first, const QORBody* second, int mode = 0,
                                                      double tolerance = 0.001);
