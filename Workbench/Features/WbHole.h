#pragma once
// The workbench's hole as the part sees it.

#include "Host/Modeler/Bodies/QORIPrtHole.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbHole : public QORIPrtHole {
  QOR_CLASS(WbHole);

 public:
  HRESULT ResetAfterMove() override;
};

}  // namespace Workbench
