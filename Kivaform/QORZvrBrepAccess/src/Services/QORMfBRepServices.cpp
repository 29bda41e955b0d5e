// Services of the B-rep features to other libraries.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"

#include "Host/Naming/QORIBrpGraphAccess.h"

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

QORISpecObject_var QORMfBRepServices::GetMasterFeature(const QORISpecObject_var& feature) {
  return QORMfProceduralServices::GetMasterFeature(feature, 0);
}

QORISpecObject_var QORMfBRepServices::GetMasterFeature(const QORISpecObject_var& feature, int masterType) {
  return QORMfProceduralServices::GetMasterFeature(feature, masterType);
}

// Uses master type 0, as the one-argument GetMasterFeature does, so the two forms speak of the
// same kind of master.
bool QORMfBRepServices::IsMasterFeature(const QORISpecObject_var& feature) { return IsMasterFeature(feature, 0); }

bool QORMfBRepServices::IsMasterFeature(const QORISpecObject_var& feature, int masterType) {
  return QORMfProceduralServices::IsMasterFeature(feature, masterType) != 0;
}

QORGeoFactory* QORMfBRepServices::GetGeoFactory(const QORISpecObject_var& feature) {
  // The geometry container keeps the factory alive: the pointer outlives the handle.
  const QORBaseUnknown_var object = feature;
  if (QORGeoFactory* factory = As<QORGeoFactory>(QORMfBRepUtils::GetGeoContainer(object)).Get()) return factory;
  // A part that has computed nothing yet has no factory on its geometry container: its B-rep container
  // makes it.
  const auto access = As<QORIBrpGraphAccess>(QORMfBRepUtils::GetBRepContainer(object));
  // Null when neither container yields a factory, so callers must test the pointer.
  return access ? access->GetGeoFactory() : nullptr;
}

QORISpecObject_var QORMfBRepServices::GetFeatResultOut(const QORISpecObject_var& feature) {
  return QORMfProceduralServices::GetFeatResultOut(feature, 0);
}

// Asks the naming services, whereas GetFeatResultOut asks the procedural ones; do not swap one for
// the other on the strength of their names.
QORISpecObject_var QORMfBRepServices::GetResultOut(const QORISpecObject_var& feature) {
  return QORZvlGNServices::GetResultOut(feature);
}

// Collects the geometry behind the objects associated with the element's scope. It returns 1 even
// when it finds no scope or no geometry, so the result is read from the list, which is appended to
// and not emptied first.
int QORMfBRepServices::GetDelegatedGeometryWFS(const QORBaseUnknown_var& element,
                                               QORListValQORBaseUnknown_var* geometries, int dimension) {
  if (!element) QORMfRaiseNull(L"feature");
  if (!geometries) QORMfRaiseNull(L"geometries");
  const auto geometrical = As<QORIGeometricalElement>(element);
  QORBrpScope* scope = geometrical ? geometrical->GetScope() : nullptr;
  // An element that is not geometrical, or has no scope, adds nothing and is not an error.
  if (!scope) return 1;
  // Positions count from 1 up to and including the number of associated objects.
  for (int position = 1; position <= scope->GetNbAssociatedObjects(); ++position) {
    const QORBaseUnknown_var object = scope->GetAssociatedObject(position);
    // An object that is not a body stands for itself and is appended as it is.
    QORBaseUnknown_var delegated = object;
    if (auto* raw = dynamic_cast<QORBody*>(object.Get())) {
      const QORBody_var body(raw);
      delegated = QORZvlTopoServices::GetBodyGeometry(body, 1, dimension);
      // A body without geometry for this dimension is dropped, unless it is an axis system, which
      // is kept as the body itself. A scope with a non-body object, a body with geometry and a
      // plain body without any thus adds two entries.
      if (!delegated && QORMfTopoServices::IsAxisSystem(body)) delegated = object;
    }
    if (delegated) geometries->Append(delegated);
  }
  return 1;
}
