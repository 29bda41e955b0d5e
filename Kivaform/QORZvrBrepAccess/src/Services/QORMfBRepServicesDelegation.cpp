// The B-rep services that put back the delegation of a geometrical element's interfaces to the geometry
// of the objects its result scope is associated with.

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

constexpr QORTrail kRestoreTrail{"QORMfBRepServices::RestoreDelegatedInterfaces, erreur"};

/// What the restore answers when it cannot run.
constexpr int kRestoreRefused = 27;

}  // namespace

int QORMfBRepServices::RestoreDelegatedInterfaces(const QORISpecObject_var& feature) {
  if (!feature) return kRestoreTrail.Leave(4001), kRestoreRefused;
  const QORBaseUnknown_var element = feature;
  if (!As<QORIGeometricalElement>(element)) return kRestoreTrail.Leave(4003), kRestoreRefused;
  const QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(element, 0);
  const int associated = scope ? scope->GetNbAssociatedObjects() : 0;
  for (int position = 1; position <= associated; ++position)
    QORMfDelegServices::RestoreDelegatedInterfaces(element, scope->GetAssociatedObject(position));
  return 0;
}
