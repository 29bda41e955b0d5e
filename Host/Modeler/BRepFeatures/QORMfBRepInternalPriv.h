#pragma once
// The B-rep switches of the part-modelling interfaces and the maximum B-rep level they give.

#include <cstdint>

#include "Host/Frame/QORLevelTable.h"
#include "Host/Frame/QORLevels.h"

class QORMfBRepInternalPriv {
 public:
#define QOR_LEVEL_GETTER(name, value) \
  static int name() { return QORLevels::Get(#name); }
  QOR_BREP_INTERNAL_LEVELS(QOR_LEVEL_GETTER)
#undef QOR_LEVEL_GETTER

  /// The maximum B-rep level: 6, the level of MFBRepVersion_KVL15, or 7 (MFBRepVersion_KVL29_like) while
  /// the R29 switch is on.
  static std::int16_t GetCurrenLevelOfMfBRepVersion() { return QORMFBREPINTERNALPRIV_CHANGE_VERSION_TO_R29() ? 7 : 6; }
};
