#include "Host/Modeler/TreeEditing/QORIZviUseSolidInsertion.h"

QOR_REGISTER(QORZvrUseSolidInsertionAdapt).Kind(2).Component("QORHost");
