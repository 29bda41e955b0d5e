// Registration of the bind parameters.

#include "Host/Documents/QORIBindParameters.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBindParameters).Answers<QORIBindParameters>();
