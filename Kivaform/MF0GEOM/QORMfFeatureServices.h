#pragma once
// Names of features as the modeler shows them.

#include "Host/Features/QORISpecObject.h"

/// Static services on the names of features.
class QORMfFeatureServices {
 public:
  QORMfFeatureServices() = delete;

  /// The first non-empty of the feature's alias and its display name, else its name (even empty); empty for
  /// a null feature.
  static QORUnicodeString GetFeatureName(const QORISpecObject_var& feature);
  /// The path of the feature from the root down: each father's name, then the feature's, each between "<"
  /// and ">", joined by "/". Empty for a null feature.
  static QORUnicodeString GetFeatureFullName(const QORISpecObject_var& feature);
};
