#pragma once
// The body that a workbench boolean consumes, as the part's boolean operations tell it.

#include "Host/Modeler/QORIPrtBooleanOperation.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBooleanOperation : public QORIPrtBooleanOperation {
  QOR_CLASS(WbBooleanOperation);

 public:
  QORISpecObject_var GetBody() override;
};

}  // namespace Workbench
