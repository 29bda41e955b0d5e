#include "Workbench/Features/WbBehaviour.h"

#include "Host/Modeler/QORIShapeFeatureBody.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbBehaviour)
    .Kind(2)
    .Extends(kSketchType, kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType,
             kPointType, kLineType, kPlaneType, kSurfaceType, kTranslateType)
    .Answers<QORIMf3DBehavior>();

bool WbBehaviour::GivesASolid() { return static_cast<bool>(As<QORIShapeFeatureBody>(Identity())); }

HRESULT WbBehaviour::IsASolid() { return GivesASolid() ? S_OK : E_FAIL; }
HRESULT WbBehaviour::IsAShape() { return GivesASolid() ? E_FAIL : S_OK; }

}  // namespace Workbench
