/*
 * Registers QORZviImplementServices as a creatable class over its named base.
 */
#include "Host/Modeler/QORZviImplementServicesAccess.h"

QOR_REGISTER(QORZviImplementServices).Base("QORZvrImplementServices").Creatable();
