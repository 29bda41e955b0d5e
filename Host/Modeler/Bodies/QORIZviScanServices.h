#pragma once
// Marks a feature that scans the bodies it holds (a multi-section or scan body): the bodies under it are
// shown through it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviScanServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviScanServices);
};
using QORIZviScanServices_var = QORHandle<QORIZviScanServices>;
