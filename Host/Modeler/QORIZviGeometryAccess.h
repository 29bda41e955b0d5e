#pragma once
// The geometry access of a result element: the object to which a feature that does not compute its own
// geometry delegates it, such as a B-rep feature built through a contract. Those that can describe
// themselves answer QORIDump as well.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGeometryAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometryAccess);

 public:
  /// The object that gives the geometry.
  virtual QORBaseUnknown_var GetGeometryAccess() = 0;
};
using QORIZviGeometryAccess_var = QORHandle<QORIZviGeometryAccess>;
