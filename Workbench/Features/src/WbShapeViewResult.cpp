// Registration of the per-view answers of the application's shape features.

#include "Workbench/Features/WbShapeViewResult.h"

#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace Workbench {

// On the kind rather than on each workbench type, so that a more derived type may still answer its own.
QOR_REGISTER(WbShapeViewResult).Kind(3).Extends(MfShapeFeature).Answers<QORIMfViewResult>();

}  // namespace Workbench
