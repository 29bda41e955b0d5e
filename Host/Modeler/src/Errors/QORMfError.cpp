// The modeler's base error.

#include "Host/Modeler/Errors/QORMfError.h"

#include "Host/Runtime/QORMetaClass.h"

// Registers the modeler's base error and clones it by copy construction.
QOR_REGISTER(QORMfError).Base("QORInternalError");

QORError_var QORMfError::CloneSelf() const { return QORMake<QORMfError>(*this); }
