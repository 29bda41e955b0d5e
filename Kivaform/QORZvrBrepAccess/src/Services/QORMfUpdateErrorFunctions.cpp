// Free functions on the update error of a feature.

#include "Kivaform/QORZvrBrepAccess/QORMfUpdateErrorFunctions.h"

#include "Host/Modeler/Errors/QORIUpdateError.h"

void UnsetFeatureUpdateError(const QORISpecObject_var& feature) { As<QORIUpdateError>(feature)->UnsetUpdateError(); }
