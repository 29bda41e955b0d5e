#pragma once
// Marks the ordered geometrical sets, which keep a history as a body does.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviOrderedGeometricalSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviOrderedGeometricalSet);
};
using QORIZviOrderedGeometricalSet_var = QORHandle<QORIZviOrderedGeometricalSet>;
