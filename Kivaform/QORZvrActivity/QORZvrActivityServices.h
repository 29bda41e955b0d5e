#pragma once
// Activation and deactivation of features, and their activity.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrActivityServices {
 public:
  /// Writes 1 into `active` for an active feature, 0 for an inactive one.
  static HRESULT ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active);
};
