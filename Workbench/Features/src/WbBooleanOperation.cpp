#include "Workbench/Features/WbBooleanOperation.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbBooleanOperation).Kind(2).Extends(kBooleanType).Answers<QORIPrtBooleanOperation>();

QORISpecObject_var WbBooleanOperation::GetBody() {
  // The operand links to the result of the body, or, in older parts, to the body itself.
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecAttribute_var operand = feature ? feature->GetAttribute(kOperand) : QORISpecAttribute_var();
  if (const QORISpecAttribute_var result = operand ? operand->GetConnectedAttribute(0) : QORISpecAttribute_var())
    return result->GetOwner();
  return WbFeatureServices::GetObject(feature, kOperand);
}

}  // namespace Workbench
