// The behaviour in space of a back-up 3D element: whether it is a solid, a shape or a datum.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpBehavior.h"

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"

QOR_REGISTER(QORZvrBackUpBehavior)
    .Kind(4)
    .Base("QORIMf3DBehavior")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .Answers<QORIMf3DBehavior>();

HRESULT QORZvrBackUpBehavior::IsASolid() {
  const QORBaseUnknown_var feature(Identity());
  if (!feature) return E_FAIL;
  const HRESULT shape = QORZvrBackUp::IsAMechanicalShapeFeature(feature, nullptr);
  if (shape != S_FALSE) return shape == S_OK ? S_OK : E_FAIL;
  unsigned char isShape = 0;
  return QORZvrBackUp::IsAnUDF(feature, isShape, nullptr) == S_OK && isShape ? S_OK : E_FAIL;
}

HRESULT QORZvrBackUpBehavior::IsAShape() {
  const QORBaseUnknown_var feature(Identity());
  if (!feature) return E_FAIL;
  // A user-defined feature that behaves as a solid feature is no shape; any other instance is one.
  unsigned char isShape = 0;
  if (QORZvrBackUp::IsAnUDF(feature, isShape, nullptr) == S_OK) return isShape ? E_FAIL : S_OK;
  return QORZvrBackUp::IsAWFSFeature(feature, nullptr) == S_OK ? S_OK : E_FAIL;
}

HRESULT QORZvrBackUpBehavior::IsADatum() { return E_FAIL; }
