#pragma once
// Marks the geometrical sets that are not ordered: their features may be sorted freely.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviNonOrderedGeometricalSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviNonOrderedGeometricalSet);
};
using QORIZviNonOrderedGeometricalSet_var = QORHandle<QORIZviNonOrderedGeometricalSet>;
