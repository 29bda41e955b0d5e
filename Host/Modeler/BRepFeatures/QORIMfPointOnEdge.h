#pragma once
// The point-on-edge feature: a point placed on an edge B-rep feature at a ratio along it, which it can work
// out from a 3D point or from a reference element.

#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfPointOnEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPointOnEdge);

 public:
  /// Places the point on the edge at the ratio.
  virtual void Init(const QORIMfBRep_var& edge, double ratio) = 0;
  virtual void SetRatio(double ratio) = 0;
  /// The ratio of the point of the edge nearest to a 3D point.
  virtual double ComputeRatio(const QORMathPoint& point) = 0;
  /// The ratio of the point of the edge that a reference element (a point, a plane, a surface) gives.
  virtual double ComputeRatio(const QORBaseUnknown_var& reference) = 0;
};
using QORIMfPointOnEdge_var = QORHandle<QORIMfPointOnEdge>;
