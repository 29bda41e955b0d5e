#pragma once
// Services on B-rep features with contract for the rest of the modeler.

#include "Host/Runtime/QORBaseUnknown.h"

class QORMfBrepFtrServices {
 public:
  /// Makes a B-rep feature with contract forget its contracts and its delegate, which its next use rebuilds
  /// from its definition. S_OK, also for another object; E_FAIL when a modeler error was caught.
  static HRESULT ResetDelegate(const QORBaseUnknown_var& feature);
};
