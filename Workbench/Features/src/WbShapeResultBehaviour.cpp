// Registration of the result behaviour of the application's shape features.

#include "Workbench/Features/WbShapeResultBehaviour.h"

#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace Workbench {

// On the kind rather than on each workbench type, so that a more derived type may still answer its own.
QOR_REGISTER(WbShapeResultBehaviour).Kind(2).Extends(MfShapeFeature).Answers<QORIMfResultBehaviour>();

}  // namespace Workbench
