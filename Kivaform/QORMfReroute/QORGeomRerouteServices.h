#pragma once
// Services through which other libraries and the rest of the reroute ask the geometric mapping directly on
// kernel bodies and cells, without any feature.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

class QORGeomRerouteServices {
 public:
  QORGeomRerouteServices() = delete;

  /// A representative point of the cell with its direction (an edge's tangent at the middle of its range, a
  /// face's normal at a point inside it, none for a vertex), and the cell's dimension.
  static HRESULT GetPointAndDirectionFromCell(QORCell_var& cell, QORMathPoint& point, QORMathDirection& direction,
                                              int& dimension);

 private:
  friend int GetEdgeEdgeConfusion(QORGeoFactory_var factory, double tolerance, QORCell* edge1, QORCell* edge2);

  /// Whether two edge curves coincide within the tolerance.
  static bool AreCurvesConfused(QORCurve* first, QORCurve* second, double tolerance);
};
