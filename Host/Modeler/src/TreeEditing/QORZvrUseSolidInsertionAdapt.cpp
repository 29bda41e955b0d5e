// Registration of the default solid insertion behaviour.

#include "Host/Modeler/TreeEditing/QORIZviUseSolidInsertion.h"

QOR_REGISTER(QORZvrUseSolidInsertionAdapt).Kind(2).Component("QORHost");
