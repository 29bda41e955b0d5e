#pragma once
// The stamp that records when the show state of a root set last changed, kept in its attribute
// "ShowNoShowStamp".

#include "Host/Features/QORISpecObject.h"

class QORZvrGraphicPersistentServices {
 public:
  /// The stamp of the feature's root set: S_FALSE and 0 when it was never stamped.
  static HRESULT GetGraphicTimeStamp(const QORISpecObject_var& feature, int& stamp);
  /// Stamps the object (a root set) with the current time.
  static HRESULT SetGraphicTimeStamp(const QORISpecObject_var& object);
};
