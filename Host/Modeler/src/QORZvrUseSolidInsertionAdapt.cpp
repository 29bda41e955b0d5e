#include "Host/Modeler/QORIZviUseSolidInsertion.h"

QOR_REGISTER(QORZvrUseSolidInsertionAdapt).Kind(2).Component("QORHost");
