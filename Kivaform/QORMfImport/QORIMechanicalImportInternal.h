#pragma once
// What an import feature tells of its source: the feature it copies the result of.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalImportInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportInternal);

 public:
  /// The feature that the import selected in its source product; null when none.
  virtual QORISpecObject_var GetSelectedFeatureInSourceProduct() = 0;
  /// Non-zero when the import's result is synchronised with its source.
  virtual int IsResultSynchronized() = 0;
  /// Non-zero when the import's result was brought from its source.
  virtual int IsImported() = 0;
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;
