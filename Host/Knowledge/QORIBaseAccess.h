#pragma once
// The automation object behind a knowledge object: what scripts of the application's automation layer
// handle in its place.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIBaseAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBaseAccess);

 public:
  /// The automation object in `object` with one reference for the caller; a failure when there is none.
  virtual HRESULT GetBaseObject(void** object) = 0;
};
using QORIBaseAccess_var = QORHandle<QORIBaseAccess>;
