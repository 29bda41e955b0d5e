#pragma once
// Whether a feature is a datum or an import, and whether such a feature may be edited.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrDatumServices {
 public:
  /// `status` 1 for an import that is internal, or whose product input holds no value while it has no
  /// bridge; 0 otherwise. E_FAIL when the feature has no datum status.
  static HRESULT GetDatumEditStatus(const QORISpecObject_var& feature, unsigned char& status);
};
