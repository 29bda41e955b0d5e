#pragma once
// Keeps the colour and attribute B-rep features of the part on faces that still exist.

#include "Host/Features/QORISpecObject.h"

class QORZvrBRepAttributeServices {
 public:
  /// Removes the colour and attribute features of `feature` whose face is gone.
  static HRESULT Clean_FB_on_Feature(const QORISpecObject_var& feature, int mode, int noCheck);
};
