#pragma once
// Features whose graphic properties propagate between the surface-design and part-design worlds: the mode
// of that propagation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviCrossWorldGPPropagation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCrossWorldGPPropagation);

 public:
  /// 1: colours propagate as graphic properties on nodes; 2: as the part's propagation mode 2 says.
  virtual HRESULT SetCrossWorldGPPropagationMode(int mode) = 0;
  virtual HRESULT GetCrossWorldGPPropagationMode(int& mode) = 0;
};
using QORIZviCrossWorldGPPropagation_var = QORHandle<QORIZviCrossWorldGPPropagation>;
