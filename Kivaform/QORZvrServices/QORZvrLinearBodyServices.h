#pragma once
// Services of the features of a linear body.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrLinearBodyServices {
 public:
  /// Validates the insertion of a feature that was placed into a shape body.
  static HRESULT Insert(const QORBaseUnknown_var& feature);
};
