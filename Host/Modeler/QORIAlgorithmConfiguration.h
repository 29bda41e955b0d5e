#pragma once
// The algorithm configuration of a feature.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIAlgorithmConfiguration : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAlgorithmConfiguration);

 public:
  /// Gives a new feature the configuration its part prescribes.
  virtual HRESULT InitializeConfig() = 0;
};
using QORIAlgorithmConfiguration_var = QORHandle<QORIAlgorithmConfiguration>;
