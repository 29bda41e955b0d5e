// The registration of the orientation flag of reference planes.

#include "Kivaform/MF0STARTUP/QOREZvlRefPlaneOrientationFlag.h"

QOR_REGISTER(QOREZvlRefPlaneOrientationFlag)
    .Kind(2)
    .Base("QORZvuOrientationFlagAdapter")
    .Extends("MechanicalRefPlane")
    .Answers<QORIOrientationFlag>();
