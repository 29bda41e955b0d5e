#pragma once
// The live modeler's colour questions on features.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvlColor {
 public:
  QORZvlColor() = delete;

  /// 1 when a feature above this one is a live shape structure that lists it among its live features.
  static int BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature);
};
