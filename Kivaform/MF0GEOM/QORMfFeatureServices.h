#pragma once
// Names of features as the modeler shows them.

#include "Host/Features/QORISpecObject.h"

/// Static services on the names of features.
class QORMfFeatureServices {
 public:
  QORMfFeatureServices() = delete;

  /// The first non-empty of the feature's alias and its display name; empty for a null feature.
  static QORUnicodeString GetFeatureName(const QORISpecObject_var& feature);
};
