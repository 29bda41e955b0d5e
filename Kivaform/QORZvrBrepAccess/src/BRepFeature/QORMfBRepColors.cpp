// The colours of a B-rep feature: the properties that record which feature selected its colour.

#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfColorSelectionProperties.h"

HRESULT QORMfBRep::ManagePropertySelectingFeatureForColorDiezele(int action, int& value) {
  return QORMfManagePropertySelectingFeatureForColorDiezele(QORBaseUnknown_var(Identity()), action, value);
}

HRESULT QORMfBRep::ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) {
  return QORMfManagePropertySelectingFeatureForColorUuid(QORBaseUnknown_var(Identity()), action, value);
}
