#pragma once
// The unloading of a document that was opened only to be read: its content is freed and it leaves the
// session.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIUnload : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUnload);

 public:
  /// E_FAIL for a document that is not open.
  virtual HRESULT Unload() = 0;
};
using QORIUnload_var = QORHandle<QORIUnload>;
