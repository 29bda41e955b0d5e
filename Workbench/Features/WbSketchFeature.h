#pragma once
// The behaviour of a workbench sketch: it builds its elements into a planar face when they close, or a
// wire when they do not, and names each edge by the lasting name of the element it comes from, so that
// the faces a pad sweeps from an element keep their names however the sketch changes.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbSketchFeature : public QORIBuild, public QORISketch {
  QOR_CLASS(WbSketchFeature);

 public:
  HRESULT Build() override;
  HRESULT GetAbsolutePosition(QORMathPoint& origin, QORMathDirection& u, QORMathDirection& v) override;
  QORI2DAxis_var GetAxisSystem() override { return {}; }
  QORI2DLine_var GetAxisLine() override { return {}; }
};

}  // namespace Workbench
