// The volume test of a datum feature: a volume when its result is three-dimensional.

#include "Kivaform/QORMfImport/QORMf3DDatumBehavior.h"

#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"

QOR_REGISTER(QORMf3DDatumBehavior).Kind(4).Component("Kivaform").Extends("3DDatum").Answers<QORIMf3DBehavior>();
QOR_REGISTER(QORMf3DDatumBehavior2).Kind(4).Component("Kivaform").Extends("3DDatum").Answers<QORIMf3DBehavior2>();

HRESULT QORMf3DDatumBehavior2::IsAVolume() {
  return As<QORIMfTriDimResult>(QORBaseUnknown_var(Identity())) ? S_OK : E_FAIL;
}
