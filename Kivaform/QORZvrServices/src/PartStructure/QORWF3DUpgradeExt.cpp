// The upgrade of 3D wireframe features.

#include "Kivaform/QORZvrServices/QORWF3DUpgradeExt.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORWF3DUpgradeExt)
    .Kind(2)
    .Extends("Geometrical3DWireFrame")
    .Component("Kivaform")
    .Answers<QORIWF3DUpgrade>();

HRESULT QORWF3DUpgradeExt::Upgrade() {
  if (QORISpecObject_var feature = As<QORISpecObject>(Identity())) feature->Build();
  return S_OK;
}
