#pragma once
// The resolution levels of the modeler, one getter a level, read at each call from the table of
// QORLevelTable.h.

#include "Host/Frame/QORLevelTable.h"
#include "Host/Frame/QORLevels.h"

class QORZvrLevelManagerLumo {
 public:
#define QOR_LEVEL_GETTER(name, value) \
  static int name() { return QORLevels::Get(#name); }
  QOR_RESOLVE_LEVELS(QOR_LEVEL_GETTER)
#undef QOR_LEVEL_GETTER
};
