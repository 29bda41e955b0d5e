// The registration that lets a 3D geometrical element answer as a volume feature only when it is a volume.

#include "Kivaform/MF0STARTUP/QORZvrGeom3DVolumeFeature.h"

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"

QOR_REGISTER(QORZvrGeom3DVolumeFeature)
    .Kind(4)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIZviVolumeFeature>(QORZvrGeom3DVolumeFeaturePreCond);

int QORZvrGeom3DVolumeFeaturePreCond(QORBaseUnknown* object, const QORIID&) {
  return IsAVolume(QORBaseUnknown_var(object)) ? 1 : 0;
}
