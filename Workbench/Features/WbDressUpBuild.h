#pragma once
// The build of the workbench's edge fillet and chamfer: each rounds or bevels, in the body before it, the
// edges it holds by reference. A reference whose edge is gone fails the feature's update.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbDressUpBuild : public QORIBuild {
  QOR_CLASS(WbDressUpBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
