#pragma once
// Questions on how the part of a feature shows its visual properties.

#include "Host/Features/QORISpecObject.h"

class QORZvrVisPropServices {
 public:
  QORZvrVisPropServices() = delete;

  /// 1 when the feature's part shows each body as a bag that holds its aggregated ordered geometrical sets
  /// (its visualization behaviour is 2), else 0 (also for no feature).
  static unsigned char IsBagRepForAggregatedOGSActivated(const QORISpecObject_var& feature);
};
