#pragma once
// How a shape feature that is copied or moved finds the feature that a selected path stands for.

#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMfShapeCCP : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfShapeCCP);

 public:
  /// The feature that `path` stands for; empty when none.
  virtual QORISpecObject_var GetFeatureFromPath(QORPathElement* path) = 0;
};
using QORIMfShapeCCP_var = QORHandle<QORIMfShapeCCP>;
