// The registration of the navigator's filter on reference planes.

#include "Kivaform/MF0ROOT/QOREZvlRefPlaneNavigateFilter.h"

QOR_REGISTER(QOREZvlRefPlaneNavigateFilter).Kind(2).Extends("MechanicalRefPlane").Answers<QORINavigateFilter>();
