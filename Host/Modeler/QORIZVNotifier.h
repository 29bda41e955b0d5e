#pragma once
// The messages a feature sends to whoever shows the part: its error status changed, a child left or
// arrived, it was modified, it is under construction.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZVNotifier : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZVNotifier);

 public:
  /// 1 when the feature now carries an update error, 0 when it no longer does.
  virtual HRESULT IChangeErrorStatus(int status) = 0;
  virtual HRESULT IRemove(QORBaseUnknown* child) = 0;
  virtual HRESULT IAppend(QORBaseUnknown* child) = 0;
  virtual HRESULT IAmUnderConstruction() = 0;
  /// The feature changed; mode 1 asks that it be shown again.
  virtual HRESULT IAmModified(int mode) = 0;
};
using QORIZVNotifier_var = QORHandle<QORIZVNotifier>;
