#pragma once
// The activity of a link to another document: a link switched off keeps its element as it stands.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIActivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIActivate);

 public:
  /// Writes 1 into `inactive` for a link switched off, 0 for an active one.
  virtual HRESULT GetLinkActivity(int* inactive) = 0;
  virtual HRESULT ActivateLink() = 0;
  virtual HRESULT DeactivateLink() = 0;
};
using QORIActivate_var = QORHandle<QORIActivate>;
