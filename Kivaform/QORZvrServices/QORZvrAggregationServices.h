#pragma once
// Whether a feature can be chained after another under a father.

#include "Host/Features/QORISpecObject.h"

class QORZvrAggregationServices {
 public:
  /// Negative when the outputs of `earlier` cannot feed the inputs of `later` under `father`.
  static HRESULT EnsureInOutCompatibility(const QORISpecObject_var& earlier, const QORISpecObject_var& later,
                                          const QORISpecObject_var& father, int mode);
};
