#pragma once
// The geometry access of a result element: the object to which a feature that does not compute its own
// geometry delegates it, such as a B-rep feature built through a contract. Those that can describe
// themselves answer QORIDump as well.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGeometryAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometryAccess);
};
using QORIZviGeometryAccess_var = QORHandle<QORIZviGeometryAccess>;
