#pragma once
// The reroute services that B-rep features of other modules ask for.

#include <memory>

#include "Host/Features/QORISpecObject.h"

/// Static reroute services over the B-rep features of a part.
class QORMfBRepRerouteServices {
 public:
  QORMfBRepRerouteServices() = delete;

  /// Allows the geometric reroute on every B-rep feature that the feature's result impacts.
  static HRESULT AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature, int option);
  /// The B-rep features that the given B-rep feature impacts (through its support, axis system or father),
  /// among the features of the three lists; S_OK when `impacted` is not empty, E_FAIL otherwise. The list
  /// is made when null.
  static HRESULT GetFeatureBrepImpactedByFeatureBrep(const QORISpecObject_var& brepFeature,
                                                     const QORListValQORISpecObject_var* duplicates,
                                                     const QORListValQORISpecObject_var* brepFeatures,
                                                     const QORListValQORISpecObject_var* roots,
                                                     std::unique_ptr<QORListValQORBaseUnknown_var>& impacted);
};
