#pragma once
// The release for which the session records new data. A session records for the current release unless
// the level "ZV_RECORD_RELEASE" names an older one.

#include "Host/Frame/QORLevels.h"

class QORZVRecordVersionPublic {
 public:
  /// True when the session records for an older release, at or below `release`.
  static bool IsRecordLE(int release) {
    const int recorded = QORLevels::Get("ZV_RECORD_RELEASE");
    return recorded != 0 && recorded <= release;
  }
};
