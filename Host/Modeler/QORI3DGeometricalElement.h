#pragma once
// Answered by the 3D geometrical elements (points, lines, planes, solids), to tell them from the others.

#include "Host/Runtime/QORBaseUnknown.h"

class QORI3DGeometricalElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DGeometricalElement);
};
using QORI3DGeometricalElement_var = QORHandle<QORI3DGeometricalElement>;
