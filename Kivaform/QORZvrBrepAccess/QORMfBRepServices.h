#pragma once
// Services of the B-rep features to other libraries.

#include "Host/Features/QORISpecObject.h"

/// Static services of the B-rep features.
class QORMfBRepServices {
 public:
  QORMfBRepServices() = delete;

  /// The feature whose result absorbs this one; null when there is none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature);
};
