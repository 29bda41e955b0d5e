#pragma once
// The automation object behind a knowledge object: what scripts of the application's automation layer
// handle in its place.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIBaseAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBaseAccess);

 public:
  /// The object that answers the automation interface, in `object`; a failure, with `object` empty, when
  /// there is none.
  virtual HRESULT GetBaseObject(QORBaseUnknown_var& object) = 0;
};
using QORIBaseAccess_var = QORHandle<QORIBaseAccess>;
