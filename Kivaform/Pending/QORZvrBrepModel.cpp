// The procedural services are not written yet: no feature has a master feature.

#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QORISpecObject_var QORMfProceduralServices::GetMasterFeature(const QORISpecObject_var&, int) { return {}; }
