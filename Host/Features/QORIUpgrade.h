#pragma once
// The upgrade of an object that a document of an older release holds.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIUpgrade : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUpgrade);

 public:
  /// Brings the object to the current release; `context` and `mode` are the caller's, for upgrades that need
  /// them.
  virtual HRESULT Upgrade(const QORBaseUnknown_var& context, int mode) = 0;
};
using QORIUpgrade_var = QORHandle<QORIUpgrade>;
