#pragma once
// The body that a workbench boolean consumes and the two geometries it combines, as the part's boolean
// operations tell them; as a boolean of its own type, it tells the second of them.

#include "Host/Modeler/Bodies/QORIBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBooleanOperation : public QORIPrtBooleanOperation, public QORIBooleanOperation {
  QOR_CLASS(WbBooleanOperation);

 public:
  QORISpecObject_var GetBody() override;
  QORISpecObject_var GetFirstOperand() override;
  QORISpecObject_var GetSecondOperand() override;
};

}  // namespace Workbench
