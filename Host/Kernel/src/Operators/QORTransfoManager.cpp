#include "Host/Kernel/QORTransfoManager.h"

QORTransfoManager::QORTransfoManager(const QORMathTransformation& transformation, QORGeoFactory* target, int level)
    : QORCloneManager(target, level, transformation) {}
