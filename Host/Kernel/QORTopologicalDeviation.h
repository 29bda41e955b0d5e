#pragma once
// How far two bodies lie from each other: the largest distance from a point of one to the other, both ways,
// read on the edges and vertices of each (for wires, the whole of them). Two bodies that cover the same
// curves have a deviation of 0 whatever their cells.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORTopData.h"

class QORTopologicalDeviation {
 public:
  /// `tolerance` is the distance under which the caller counts the bodies as one; the measure goes on past
  /// it, so that the deviation is always the largest one found.
  QORTopologicalDeviation(QORGeoFactory* factory, QORBody* first, QORBody* second, double tolerance);

  /// Measures; 0 on success. A body without edge or vertex throws a host error.
  int Run();
  double GetDeviation() const { return deviation_; }
  double GetTolerance() const { return tolerance_; }

 private:
  QORGeoFactory_var factory_;
  QORBody_var first_;
  QORBody_var second_;
  double tolerance_;
  double deviation_ = 0;
};

/// The deviation between the bodies, or of the domains given of them (none: the whole bodies); `skill` is
/// kept for callers.
std::unique_ptr<QORTopologicalDeviation> QORPGMCreateTopologicalDeviation(QORGeoFactory* factory, QORTopData* topData,
                                                                          QORBody* first, QORBody* second,
                                                                          double tolerance, int skill = 1);
