// Which children of a back-up element or set the tree shows: those of a mechanical set's feature list only.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpVisibleChild.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"

// Answers for one child per call by setting the hidden flag to 1 first and clearing it only once
// the child is found in the feature list. Every early return after the argument check, failures
// included, therefore leaves the child hidden.
QOR_REGISTER(QORZvrBackUpVisibleChild)
    .Kind(4)
    .Base("QORISpecVisibleChild")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D", "FeatureBackUpMechaElem", "FeatureBackUpMechaSet", "MechanicalElement")
    .Answers<QORISpecVisibleChild>();

HRESULT QORZvrBackUpVisibleChild::GetChildStatus(int, QORBaseUnknown* child, int* hidden) {
  if (!child || !hidden) return E_INVALIDARG;
  *hidden = 1;
  const QORBaseUnknown* implementation = Identity();
  // Other kinds of feature stop here with success, their children hidden.
  if (!implementation->IsAKindOf("FeatureBackUpMechaSet") && !implementation->IsAKindOf("MechanicalElement"))
    return S_OK;
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var list = QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access);
  if (!list) return S_OK;
  const auto spec = As<QORISpecObject>(QORBaseUnknown_var(child));
  if (!spec) return E_FAIL;
  // Positions count from 1, so 0 means that the child is not in the list.
  if (access->LocateSpecObject(list, spec.Get()) > 0) *hidden = 0;
  return S_OK;
}
