#pragma once
// The upgrade of a 3D wireframe feature to the current level of its type.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIWF3DUpgrade : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWF3DUpgrade);

 public:
  virtual HRESULT Upgrade() = 0;
};
using QORIWF3DUpgrade_var = QORHandle<QORIWF3DUpgrade>;
