#pragma once
// The knowledge type of an object, as the knowledge engine shows it, and the platform's adapter that
// answers it: by default the type of the object as a knowledge instance.

#include "Host/Knowledge/QORIKnqType.h"
#include "Host/Knowledge/QORKnqBasicAdapter.h"

class QORIKnqFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKnqFeature);

 public:
  /// Null when the object has none.
  virtual QORIKnqType_var GetType() = 0;
};
using QORIKnqFeature_var = QORHandle<QORIKnqFeature>;

class QORKnqFeature : public QORKnqBasicAdapter, public QORIKnqFeature {
  QOR_CLASS(QORKnqFeature);

 public:
  QORIKnqType_var GetType() override;
};
