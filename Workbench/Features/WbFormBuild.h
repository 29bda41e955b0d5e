#pragma once
// The build of the workbench's form features: a pad sweeps its sketch's face along the sketch's normal and
// adds it to the body, a pocket sweeps it the other way and takes it away, a revolution turns it about an
// axis and adds it. The caps of the sweep are named bottom and top, the faces it sweeps from the sketch's
// edges by those edges.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbFormBuild : public QORIBuild {
  QOR_CLASS(WbFormBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
