// The default tolerance of a geometric factory and its scale category.

#include "Host/Kernel/QORTolerance.h"

#include <cmath>

int QORTolerance::GetScaleCategory() const {
  if (resolution_ <= 0) return 0;
  // 0.001 mm is category 1; each factor of ten on the resolution is one category.
  const int category = 1 + static_cast<int>(std::lround(std::log10(resolution_ / 0.001)));
  return category < 0 ? 0 : category;
}

const QORTolerance& QORGetDefaultTolerance() {
  static const QORTolerance tolerance;
  return tolerance;
}

double QORFunctionEpsg() { return 1.0e-10; }
