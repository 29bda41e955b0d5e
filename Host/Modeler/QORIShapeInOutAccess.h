#pragma once
// The solids that a shape feature takes in and gives out, in the current context.

#include "Host/Features/QORISpecObject.h"

class QORIShapeInOutAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutAccess);

 public:
  /// The solid the feature takes in; empty when it has none.
  virtual QORISpecObject_var GetInputFeature() = 0;
  /// The solid the feature gives out; empty when it has none.
  virtual QORISpecObject_var GetOutputFeature() = 0;
};
using QORIShapeInOutAccess_var = QORHandle<QORIShapeInOutAccess>;
