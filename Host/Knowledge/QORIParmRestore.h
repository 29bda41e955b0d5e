#pragma once
// A knowledge object that restores its state when a copy of the features that hold it is instantiated.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIParmRestore : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIParmRestore);

 public:
  virtual HRESULT Restore() = 0;
};
using QORIParmRestore_var = QORHandle<QORIParmRestore>;
