#pragma once
// How a feature behaves in space: whether its result is a solid. Any non-negative status means yes.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMf3DBehavior : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DBehavior);

 public:
  /// A success status when the feature's result is a solid.
  virtual HRESULT IsASolid() = 0;
};
using QORIMf3DBehavior_var = QORHandle<QORIMf3DBehavior>;
