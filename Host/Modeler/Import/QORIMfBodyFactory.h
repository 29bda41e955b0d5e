#pragma once
// The part container's maker of imported bodies: copies of another result's sub-element or of kernel
// geometry, made in the part's own factory and placed by a transformation.

#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfBodyFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBodyFactory);

 public:
  /// A body that copies the sub-element the B-rep access designates, moved by the transformation; empty for
  /// an access that designates no cell.
  virtual QORBody_var CreateBodyFromAccess(const QORBaseUnknown_var& access,
                                           const QORMathTransformation& transformation) = 0;
  /// A copy of the kernel body, moved by the transformation; for a point, a curve or a surface, a body on a
  /// moved copy of it (a vertex, a wire, a skin within the geometry's limits). Empty for anything else.
  virtual QORBody_var CreateBodyFromGeometry(const QORBaseUnknown_var& geometry,
                                             const QORMathTransformation& transformation) = 0;
};
using QORIMfBodyFactory_var = QORHandle<QORIMfBodyFactory>;
