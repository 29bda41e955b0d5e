#include "Host/Visualization/QOREGeom3DVisProperties.h"

QOR_REGISTER(QOREGeom3DVisProperties)
    .Kind(2)
    .Base("QORVisPropertiesExt")
    .Extends("GeometricalElement3D")
    .Answers<QORIVisProperties>();

HRESULT QOREGeom3DVisProperties::IChangeGeomEltType() {
  ++typeRecomputes_;
  return S_OK;
}
