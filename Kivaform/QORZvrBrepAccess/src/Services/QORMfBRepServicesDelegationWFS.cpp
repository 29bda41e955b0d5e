// The restore of the delegation of a wireframe element's interfaces to the geometry of its bodies.

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Works body by body: the element's own scope gives its associated objects, numbered from 1, and
// each one that is a body yields a geometry that is handed to the delegation services together
// with the element. A null object, or one that is no geometrical element, raises, whereas an
// element without scope restores nothing and still returns 0.
int QORMfBRepServices::RestoreDelegatedInterfacesWFS(const QORBaseUnknown_var& object, int dimension) {
  if (!object) QORMfRaiseNull(L"Impl");
  const auto element = As<QORIGeometricalElement>(object);
  if (!element) QORMfRaiseNull(L"GeomElt");
  const QORBrpScope* scope = element->GetScope();
  const int associated = scope ? scope->GetNbAssociatedObjects() : 0;
  for (int position = 1; position <= associated; ++position) {
    const QORBaseUnknown_var associatedObject = scope->GetAssociatedObject(position);
    QORBaseUnknown_var geometry;
    // An associated object that is no body leaves `geometry` null and is passed over; an axis
    // system stands for itself.
    if (auto* raw = dynamic_cast<QORBody*>(associatedObject.Get())) {
      const QORBody_var body(raw);
      geometry = QORMfTopoServices::IsAxisSystem(body) ? associatedObject
                                                       : QORZvlTopoServices::GetBodyGeometry(body, 1, dimension);
    }
    if (geometry) QORMfDelegServices::RestoreDelegatedInterfaces(object, geometry);
  }
  return 0;
}
