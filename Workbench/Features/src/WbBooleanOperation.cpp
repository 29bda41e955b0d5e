// The workbench boolean as the part's boolean operation reads it: its body and its two operands.

#include "Workbench/Features/WbBooleanOperation.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

namespace {
/// The geometry that a shape feature gives out.
QORISpecObject_var ShapeResultOut(const QORISpecObject_var& shape) {
  const auto body = As<QORIShapeFeatureBody>(shape);
  return body ? body->GetResultOUT() : QORISpecObject_var();
}
}  // namespace

QOR_REGISTER(WbBooleanOperation).Kind(2).Extends(kBooleanType).Answers<QORIPrtBooleanOperation, QORIBooleanOperation>();

QORISpecObject_var WbBooleanOperation::GetBody() {
  // The operand links to the result of the body, or, in older parts, to the body itself.
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecAttribute_var operand = feature ? feature->GetAttribute(kOperand) : QORISpecAttribute_var();
  if (const QORISpecAttribute_var result = operand ? operand->GetConnectedAttribute(0) : QORISpecAttribute_var())
    return result->GetOwner();
  return WbFeatureServices::GetObject(feature, kOperand);
}

// The operands are what the build combines: the result of the shape before the operation, and the result of
// the last shape of the consumed body.
QORISpecObject_var WbBooleanOperation::GetFirstOperand() {
  return ShapeResultOut(WbFeatureServices::PreviousShape(As<QORISpecObject>(Identity())));
}

QORISpecObject_var WbBooleanOperation::GetSecondOperand() {
  const auto tool = As<QORIMechanicalTool>(GetBody());
  return tool ? ShapeResultOut(tool->GetLastShapeFeature()) : QORISpecObject_var();
}

}  // namespace Workbench
