#pragma once
// The contextual state of a 3D geometrical element or a sketch, and whether it is made in the context of
// another feature, whose own descendants hold it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviContextualManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviContextualManager);

 public:
  /// E_FAIL while no value was set.
  virtual HRESULT GetContextualValue(int& value) = 0;
  virtual HRESULT SetContextualValue(int value) = 0;
  /// `answer` 1 when a feature other than a root holds the element among its default children, else 0.
  virtual HRESULT IsAggregatedUnderFeature(int& answer) = 0;
};
using QORIZviContextualManager_var = QORHandle<QORIZviContextualManager>;
