// Registration of the default behaviour in space of a feature.

#include "Host/Modeler/GeometricalElements/QORMf3DBehaviorAdapter.h"

QOR_REGISTER(QORMf3DBehaviorAdapter).Kind(2).Component("QORHost");
