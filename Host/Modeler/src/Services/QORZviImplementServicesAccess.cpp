// Registration of the modeler's public services access.

#include "Host/Modeler/Services/QORZviImplementServicesAccess.h"

QOR_REGISTER(QORZviImplementServices).Base("QORZvrImplementServices").Creatable();
