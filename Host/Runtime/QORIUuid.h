#pragma once
// An object known by a UUID that stays with it for its life.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORUuid.h"

class QORIUuid : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUuid);

 public:
  virtual HRESULT GetUuid(QORUuid& uuid) = 0;
};
using QORIUuid_var = QORHandle<QORIUuid>;
