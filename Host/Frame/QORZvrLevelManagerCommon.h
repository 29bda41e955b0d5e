#pragma once
// The modeler-system levels, one getter a level, read at each call from the table of QORLevelTable.h.

#include "Host/Frame/QORLevelTable.h"
#include "Host/Frame/QORLevels.h"

class QORZvrLevelManagerCommon {
 public:
#define QOR_LEVEL_GETTER(name, value) \
  static int name() { return QORLevels::Get(#name); }
  QOR_MODELER_LEVELS(QOR_LEVEL_GETTER)
#undef QOR_LEVEL_GETTER
};
