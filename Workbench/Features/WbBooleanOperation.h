#pragma once
// The body that a workbench boolean consumes and the two geometries it combines, as the part's boolean
// operations tell them.

#include "Host/Modeler/QORIPrtBooleanOperation.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBooleanOperation : public QORIPrtBooleanOperation {
  QOR_CLASS(WbBooleanOperation);

 public:
  QORISpecObject_var GetBody() override;
  QORISpecObject_var GetFirstOperand() override;
  QORISpecObject_var GetSecondOperand() override;
};

}  // namespace Workbench
