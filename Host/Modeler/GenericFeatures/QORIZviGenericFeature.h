#pragma once
// Generic features: features computed by an operation engine rather than by an algorithm of their own.
// Answering QORIZviGenericFeature marks one; a body or geometrical set creates them in itself.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGenericFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeature);
};
using QORIZviGenericFeature_var = QORHandle<QORIZviGenericFeature>;

class QORIZviGenericFeatureInstanciate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeatureInstanciate);

 public:
  /// A new generic feature with its internal set, placed under this body or set.
  virtual HRESULT InstanciateGenericFeature(QORIZviGenericFeature_var& feature) = 0;
};
using QORIZviGenericFeatureInstanciate_var = QORHandle<QORIZviGenericFeatureInstanciate>;
