#pragma once
// What the knowledge tools do not show among the children of a feature.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIKweHideFeatures : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKweHideFeatures);

 public:
  /// True when the child is hidden from the knowledge tools.
  virtual bool IsHidden(const QORBaseUnknown_var& child) = 0;
};
using QORIKweHideFeatures_var = QORHandle<QORIKweHideFeatures>;
