#pragma once
// The activity of a mechanical feature: an inactive feature keeps its place but takes no part in the result.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalProperties);

 public:
  /// 1 when the feature is inactive, 0 when it is active.
  virtual int IsInactive() = 0;
  virtual void Activate() = 0;
  virtual void InActivate() = 0;
};
using QORIMechanicalProperties_var = QORHandle<QORIMechanicalProperties>;

/// Whether the object has mechanical properties that say it is inactive: any answer but 0, which alone means
/// active.
inline bool IsInactive(const QORBaseUnknown_var& object) {
  const auto properties = As<QORIMechanicalProperties>(object);
  return properties && properties->IsInactive() != 0;
}
