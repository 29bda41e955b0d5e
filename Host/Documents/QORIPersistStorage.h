#pragma once
// Where the content of a container stands against its storage.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPersistStorage : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPersistStorage);

 public:
  /// 0 while the content is loaded in an open document; 1 once it was freed (its document closed).
  virtual int GetStorageState() = 0;
};
using QORIPersistStorage_var = QORHandle<QORIPersistStorage>;
