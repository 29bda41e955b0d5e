#pragma once
// Answered by the 3D geometrical elements (points, lines, planes, solids), to tell them from the others.

#include "Host/Runtime/QORBaseUnknown.h"

class QORI3DGeometricalElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DGeometricalElement);
};
using QORI3DGeometricalElement_var = QORHandle<QORI3DGeometricalElement>;

/// Whether an element that its set does not show as a public child still lies in the part's geometry.
class QORIInGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInGeometry);

 public:
  /// 1 puts the element in the geometry, 0 takes it out.
  virtual HRESULT SetInGeometry(int in) = 0;
  /// S_OK when the element lies in the geometry.
  virtual HRESULT IsInGeometry() = 0;
};
using QORIInGeometry_var = QORHandle<QORIInGeometry>;
