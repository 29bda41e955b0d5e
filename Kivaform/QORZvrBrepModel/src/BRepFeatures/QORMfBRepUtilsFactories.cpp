// The B-rep access factories of objects, scopes and nodes: the one their B-rep container or naming context
// offers.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

QORBRepAccessFactory* QORMfBRepUtils::GetInternalBRepAccessFactory(const QORBaseUnknown_var& object) {
  if (!object) return nullptr;
  const QORIBRepAccessFactoryPriv_var priv = As<QORIBRepAccessFactoryPriv>(GetBRepContainer(object));
  return priv ? priv->GetBRepAccessFactory() : nullptr;
}

QORBRepAccessFactory* QORMfBRepUtils::GetInternalBRepAccessFactory(QORBrpScope* scope) {
  if (!scope) return nullptr;
  const QORIBRepAccessFactoryPriv_var priv =
      As<QORIBRepAccessFactoryPriv>(QORMfSymbolicLinkServices::GetNamingContext(scope));
  return priv ? priv->GetBRepAccessFactory() : nullptr;
}

QORBRepAccessFactory* QORMfBRepUtils::GetInternalBRepAccessFactory(QORBrpObject* node) {
  if (!node || !node->GetScope()) return nullptr;
  return GetInternalBRepAccessFactory(node->GetScope());
}
