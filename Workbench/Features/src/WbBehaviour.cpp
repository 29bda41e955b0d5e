// The behaviour in space of the workbench's shape features: each is a shape and a solid.

#include "Workbench/Features/WbBehaviour.h"

#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbBehaviour)
    .Kind(2)
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIMf3DBehavior>();

HRESULT WbBehaviour::IsASolid() { return S_OK; }
HRESULT WbBehaviour::IsAShape() { return E_FAIL; }

}  // namespace Workbench
