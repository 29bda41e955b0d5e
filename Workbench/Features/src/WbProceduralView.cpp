// Registration of the library's procedural view on the workbench shape features.

#include "Workbench/Features/WbProceduralView.h"

#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbProceduralView)
    .Kind(2)
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIPrtProceduralView>();

}  // namespace Workbench
