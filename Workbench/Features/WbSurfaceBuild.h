#pragma once
// The build of the workbench's surfaces: a skin swept from an open sketch along its normal, and the
// translation of a surface, which modifies the surface it takes in. Surfaces go into geometrical sets.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbSurfaceBuild : public QORIBuild {
  QOR_CLASS(WbSurfaceBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
