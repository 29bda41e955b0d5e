#pragma once
// The settings of a geometric factory, changed only by those who decide the context its objects are made in
// (a container made beside another takes the other's settings).

#include "Host/Kernel/QORGeoFactory.h"

class QORGeoFactoryProtected {
 public:
  /// Gives the factory a resolution and the scale category it implies. E_INVALIDARG for a resolution that
  /// is not positive or a category that does not match it; E_FAIL when the factory holds objects and
  /// `evenWithObjects` is 0 (their tolerances were the old ones).
  static HRESULT SetSettings(QORGeoFactory& factory, double resolution, int evenWithObjects, int scaleCategory);
};
