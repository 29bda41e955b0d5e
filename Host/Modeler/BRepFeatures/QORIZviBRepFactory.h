#pragma once
// The public B-rep feature factory: points on edges and intersection edges, each answering a status and
// handing the feature back in its last argument.

#include <cstdint>

#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"

/// The public face of a point on an edge.
class QORIZviUsePointOnEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUsePointOnEdge);
};
using QORIZviUsePointOnEdge_var = QORHandle<QORIZviUsePointOnEdge>;

class QORIZviBRepFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviBRepFactory);

 public:
  virtual HRESULT CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, const QORMathPoint& point,
                                    QORIZviUsePointOnEdge_var& created) = 0;
  virtual HRESULT CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, double ratio,
                                    QORIZviUsePointOnEdge_var& created) = 0;
  virtual HRESULT CreateIntersectionEdge(const QORBaseUnknown_var& access, std::uint32_t mode,
                                         const QORBaseUnknown_var& support, QORIZviUseMfBRep_var& created) = 0;
};
using QORIZviBRepFactory_var = QORHandle<QORIZviBRepFactory>;
