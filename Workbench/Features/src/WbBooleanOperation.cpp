#include "Workbench/Features/WbBooleanOperation.h"

#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbBooleanOperation).Kind(2).Extends(kBooleanType).Answers<QORIPrtBooleanOperation>();

QORISpecObject_var WbBooleanOperation::GetBody() {
  return WbFeatureServices::GetObject(As<QORISpecObject>(Identity()), kOperand);
}

}  // namespace Workbench
