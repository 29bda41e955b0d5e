#pragma once
// The orientation flag of a reference plane: whether the plane is used inverted.
//
// A data extension of the late type "MechanicalRefPlane".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvuOrientationFlagAdapter.h"

class QOREZvlRefPlaneOrientationFlag : public QORZvuOrientationFlagAdapter {
  QOR_CLASS(QOREZvlRefPlaneOrientationFlag);
};
