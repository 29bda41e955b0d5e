// The naming context of a part, relayed to that of its B-rep feature container.

#include "Kivaform/MF0GEOM/QORMfPartNamingExt.h"

#include "Host/Documents/QORIContainer.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

QOR_REGISTER(QORMfPartNamingExt).Kind(2).Extends("MechanicalPart").Answers<QORINamingContext>();

QORINamingContext_var QORMfPartNamingExt::Relayed() {
  return As<QORINamingContext>(QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(Identity())));
}
