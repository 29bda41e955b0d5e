#pragma once
// Marks the 3D geometrical elements that are volumes: they alone answer `QORIZviVolumeFeature`.

#include "Host/Modeler/GeometricalElements/QORIZviVolumeFeature.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrGeom3DVolumeFeature : public QORIZviVolumeFeature {
  QOR_CLASS(QORZvrGeom3DVolumeFeature);
};

/// 1 when the object's volume test succeeds, 0 otherwise.
int QORZvrGeom3DVolumeFeaturePreCond(QORBaseUnknown* object, const QORIID& iid);
