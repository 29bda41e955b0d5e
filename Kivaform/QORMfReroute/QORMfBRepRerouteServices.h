#pragma once
// The reroute services that B-rep features of other modules ask for.

#include "Host/Features/QORISpecObject.h"

/// Static reroute services over the B-rep features of a part.
class QORMfBRepRerouteServices {
 public:
  QORMfBRepRerouteServices() = delete;

  /// Allows the geometric reroute on every B-rep feature that the feature's result impacts.
  static HRESULT AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature, int option);
};
