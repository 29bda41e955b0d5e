#pragma once
// Marks the set that holds the 2D geometry a sketch imports from other features.

#include "Host/Runtime/QORBaseUnknown.h"

class QORI2DImportedGeometrySet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DImportedGeometrySet);
};
using QORI2DImportedGeometrySet_var = QORHandle<QORI2DImportedGeometrySet>;
