#pragma once
// A clone manager whose copies are moved by a transformation.

#include "Host/Kernel/QORCloneManager.h"

class QORTransfoManager : public QORCloneManager {
 public:
  QORTransfoManager(const QORMathTransformation& transformation, QORGeoFactory* target, int level = 10);
};
