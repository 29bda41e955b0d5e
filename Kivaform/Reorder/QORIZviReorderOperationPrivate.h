#pragma once
// The modes of a reorder operation that only the modeler's own services set (its registered identifier is
// {E2C72C28-D1D9-4E58-A873-0C6334B6613D}).

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviReorderOperationPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviReorderOperationPrivate);

 public:
  /// With 1 the replacing feature of each re-plug is updated before its replace.
  virtual HRESULT SetForceUpdate(unsigned char forceUpdate) = 0;
  /// With 1 the objects may go to other branches of the part.
  virtual HRESULT SetReorderInterbranch(unsigned char interbranch) = 0;
};
using QORIZviReorderOperationPrivate_var = QORHandle<QORIZviReorderOperationPrivate>;
