#pragma once
// A 3D geometrical element that keeps its own set of features, which holds what is aggregated under it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGeometricalFeatureWithASet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometricalFeatureWithASet);

 public:
  /// The element's set. `flag`, preset to 1 by the caller, is cleared when the set was found.
  virtual HRESULT GetSet(QORBaseUnknown_var& set, int& flag) = 0;
};
using QORIZviGeometricalFeatureWithASet_var = QORHandle<QORIZviGeometricalFeatureWithASet>;
