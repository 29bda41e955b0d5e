#include "Host/Modeler/Services/QORZviImplementServicesAccess.h"

QOR_REGISTER(QORZviImplementServices).Base("QORZvrImplementServices").Creatable();
