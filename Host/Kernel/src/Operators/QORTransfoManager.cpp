// The clone manager whose copies are moved by a transformation.

#include "Host/Kernel/QORTransfoManager.h"

QORTransfoManager::QORTransfoManager(const QORMathTransformation& transformation, QORGeoFactory* target, int level)
    : QORCloneManager(target, level, transformation) {}
