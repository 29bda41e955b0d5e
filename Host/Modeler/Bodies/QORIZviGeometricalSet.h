#pragma once
// Marks the geometrical sets, ordered or not.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGeometricalSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometricalSet);
};
using QORIZviGeometricalSet_var = QORHandle<QORIZviGeometricalSet>;
