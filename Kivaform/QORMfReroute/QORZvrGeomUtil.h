#pragma once
// Geometric utilities on kernel cells and bodies, for choosing or comparing geometry without naming.

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// Static geometric utilities on cells and bodies; each answers S_OK or E_FAIL with a breadcrumb.
class QORZvrGeomUtil {
 public:
  QORZvrGeomUtil() = delete;

  /// A lower bound of the edge's length that is exact for edges shorter than the threshold (the length
  /// tolerance when not above 0).
  static HRESULT MinorLengthEdge(QORTopData* data, QOREdge* edge, double threshold, double& length);
  /// The centre of gravity of a body, face or edge, and when asked its volume, area, length and inertia.
  static HRESULT GetTheGravityCenter(QORTopData* data, QORGeometry* object, QORMathPoint& centre,
                                     double* volume = nullptr, double* area = nullptr, double* length = nullptr,
                                     QORMath3x3Matrix* inertia = nullptr);
};
