#pragma once
// The 3D axis systems of a part, asked of its specification container.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIMf3DAxisSystemManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystemManager);

 public:
  /// Appends the part's axis systems.
  virtual HRESULT GetAxisSystems(QORListValQORISpecObject_var& systems) = 0;
};
using QORIMf3DAxisSystemManager_var = QORHandle<QORIMf3DAxisSystemManager>;
