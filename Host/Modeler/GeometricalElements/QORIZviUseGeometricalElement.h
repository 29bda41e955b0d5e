/*
 * Gives callers an element's result body, characteristic points and directions, and B-rep features
 * through output arguments, with the HRESULT reporting the outcome.
 */
#pragma once
// The public, status-returning questions on a geometrical element.

#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"

// Every question is pure virtual, so a concrete implementer must override even those it can only
// refuse.
class QORIZviUseGeometricalElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseGeometricalElement);

 public:
  virtual HRESULT GetBodyResult(QORBody_var& body) = 0;
  /// E_NOTIMPL for an element that is not 3D.
  virtual HRESULT GetGeomCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) = 0;
  virtual HRESULT GetGeomCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                                  QORMathDirection& third) = 0;
  // Passing an empty list keeps earlier entries from mixing with this element's features.
  virtual HRESULT GetBRepFeatures(QORListValQORIZviUseMfBRep_var& features) = 0;
};
using QORIZviUseGeometricalElement_var = QORHandle<QORIZviUseGeometricalElement>;
