#include "Kivaform/MF0STARTUP/QOREZvlRefPlaneOrientationFlag.h"

QOR_REGISTER(QOREZvlRefPlaneOrientationFlag)
    .Kind(2)
    .Base("QORZvuOrientationFlagAdapter")
    .Extends("MechanicalRefPlane")
    .Answers<QORIOrientationFlag>();
