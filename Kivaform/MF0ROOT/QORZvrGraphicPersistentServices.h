#pragma once
// The stamp that records when the show state of a root set last changed, kept in its attribute
// "ShowNoShowStamp".

#include <cstdint>

#include "Host/Features/QORISpecObject.h"

class QORZvrGraphicPersistentServices {
 public:
  /// The stamp of the feature's root set, in seconds since the epoch (64 bits, so that a time after 2038 is
  /// not cut): S_FALSE and 0 when it was never stamped.
  static HRESULT GetGraphicTimeStamp(const QORISpecObject_var& feature, std::int64_t& stamp);
  /// Stamps the object (a root set) with the current time.
  static HRESULT SetGraphicTimeStamp(const QORISpecObject_var& object);
};
