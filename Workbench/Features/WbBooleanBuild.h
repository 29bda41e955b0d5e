#pragma once
// The build of the workbench's boolean of two bodies: the body it lies in, as it stands before it, joined
// with, cut by or intersected with the result of another body.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBooleanBuild : public QORIBuild {
  QOR_CLASS(WbBooleanBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
