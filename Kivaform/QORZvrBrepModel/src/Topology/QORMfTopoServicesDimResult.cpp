// Whether a feature's result, or a body, is of a given dimension.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

unsigned char QORMfTopoServices::IsAValidDimResult(const QORBaseUnknown_var& object, int dimension) {
  try {
    const QORBody_var body = BodyOf(object);
    if (!body || body->GetNbCells() == 0) return 0;
    QORRZLCoordSystemBodyAttr* attribute = nullptr;
    if (QORZvlTopoServices::GetAxisSystemAttribute(body, attribute)) return 0;
    return body->GetLowDimension() == dimension ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORSysBftier(5400, "QORMfTopoServices::IsAValidDimResult erreur, sortie F", 0);
    return 0;
  }
}
