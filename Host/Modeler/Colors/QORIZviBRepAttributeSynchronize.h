#pragma once
// The colours and applicative attributes that an import carries over onto its faces and edges from the
// element it copies: whether they are still in step with that element, and their synchronisation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviBRepAttributeSynchronize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviBRepAttributeSynchronize);

 public:
  /// `status` is 1 when the colours and attributes are in step with the source, 0 when they must be
  /// synchronised, -1 when that cannot be told; S_OK.
  virtual HRESULT GetBRepAttributeStatus(int& status) = 0;
  /// Carries the source's colours and attributes onto the import again; E_FAIL when they could not be.
  virtual HRESULT SynchronizeBRepAttributes() = 0;
};
using QORIZviBRepAttributeSynchronize_var = QORHandle<QORIZviBRepAttributeSynchronize>;
