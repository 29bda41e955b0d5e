#pragma once
// A hole of the part: drilled into a face of the body that comes before it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrtHole : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtHole);

 public:
  /// Takes note that the hole has moved in the part: it is out of date, and its next update drills it into the
  /// body it now follows. E_FAIL when the hole is no feature.
  virtual HRESULT ResetAfterMove() = 0;
};
using QORIPrtHole_var = QORHandle<QORIPrtHole>;
