#pragma once
// Geometric utilities on kernel cells and bodies, for choosing or comparing geometry without naming.

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// Static geometric utilities on cells and bodies; each answers S_OK or E_FAIL with a breadcrumb.
class QORZvrGeomUtil {
 public:
  QORZvrGeomUtil() = delete;

  /// A lower bound of the edge's length that is exact for edges shorter than the threshold (the length
  /// tolerance when not above 0).
  static HRESULT MinorLengthEdge(QORTopData* data, QOREdge* edge, double threshold, double& length);
};
