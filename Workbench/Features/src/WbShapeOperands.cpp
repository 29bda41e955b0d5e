// Registration of the semantic-edge operands of the workbench shape features.

#include "Workbench/Features/WbShapeOperands.h"

#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbShapeOperands)
    .Kind(4)
    .Base("QORZvrApplicativeOperandsAdap")
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIZvrApplicativeOperands>();

}  // namespace Workbench
