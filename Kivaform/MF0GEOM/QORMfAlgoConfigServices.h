#pragma once
// The algorithm configurations of features: the software configuration a feature computes under.

#include "Host/Features/QORISpecObject.h"

class QORSoftwareConfiguration;

class QORMfAlgoConfigServices {
 public:
  QORMfAlgoConfigServices() = delete;

  /// The feature's configuration, with one reference for the caller; `isNew` is set for a configuration
  /// just made on the feature.
  static HRESULT GetConfiguration(const QORISpecObject_var& feature, QORSoftwareConfiguration*& configuration,
                                  int& isNew);
};
