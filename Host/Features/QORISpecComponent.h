#pragma once
// The components of a feature: what its component attributes hold, at every level below it.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORISpecComponent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecComponent);

 public:
  /// The components below the feature, parents before their components; the feature itself is not one.
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> ListComponents() = 0;
};
using QORISpecComponent_var = QORHandle<QORISpecComponent>;
