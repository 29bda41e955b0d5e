#pragma once
// The rights the running session has on a document's content.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIObjectRightsRuntime : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIObjectRightsRuntime);

 public:
  /// The right of the kind asked: 1 the content may be seen, 0 it may not.
  virtual HRESULT GetRight(int& right, int kind) = 0;
};
using QORIObjectRightsRuntime_var = QORHandle<QORIObjectRightsRuntime>;
