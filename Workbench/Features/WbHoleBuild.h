#pragma once
// The build of the workbench's hole: a round hole of a diameter and a depth, drilled into the face it holds
// by reference at a point given in the face's frame. Its entry and its floor are named bottom and top.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbHoleBuild : public QORIBuild {
  QOR_CLASS(WbHoleBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
