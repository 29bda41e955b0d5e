// Registration of the library's procedural report on the workbench shape features.

#include "Workbench/Features/WbShapeProcReport.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbShapeProcReport)
    .Kind(2)
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIMfProcReport, QORIMfProcReportPriv>();
QOR_REGISTER(WbShapeProcReportProtected)
    .Kind(4)
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIMfProcReportProtected>();

}  // namespace Workbench
