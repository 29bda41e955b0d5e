#pragma once
// Completes a part that was just created with what every part holds from the start.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviNewPartApplication : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviNewPartApplication);

 public:
  /// Gives the part its three reference planes, in the order xy, yz, zx. S_FALSE when it has planes already,
  /// E_FAIL when the part cannot hold them.
  virtual HRESULT InitNewPart() = 0;
};
using QORIZviNewPartApplication_var = QORHandle<QORIZviNewPartApplication>;
