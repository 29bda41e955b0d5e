// The procedural and naming services are not written yet: no feature has a master feature, nor a naming scope
// with a body.

#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QORISpecObject_var QORMfProceduralServices::GetMasterFeature(const QORISpecObject_var&, int) { return {}; }

QORBrpScope* QORMfGNServices::GetScope(const QORISpecObject_var&, QORBrpGraph*, int) { return nullptr; }

QORBody_var QORMfGNServices::GetBody(QORBrpScope*) { return {}; }
