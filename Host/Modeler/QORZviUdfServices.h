#pragma once
// Questions on user-defined features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORMfStartUpNames.h"

class QORZviUdfServices {
 public:
  /// True of an instance of a user feature.
  static bool IsAUserFeature(const QORBaseUnknown_var& feature) {
    const auto spec = As<QORISpecObject>(feature);
    return spec && spec->IsSubTypeOf(MfUserFeature);
  }
};
