#include "Host/Modeler/QORMfLoadModeExt.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfLoadModeExt).Kind(2).Extends("QORPart").Answers<QORIMfLoadMode>();
