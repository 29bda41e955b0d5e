#pragma once
// What an import feature tells of its source: the feature it copies the result of, the object through which
// that feature is reached and the products on both ends of the link.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalImportInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportInternal);

 public:
  /// The object through which the pointed element is reached (a connector for a product context); null when
  /// none.
  virtual QORBaseUnknown_var GetRelayFeature() = 0;
  /// The product the import is made in; null when none.
  virtual QORISpecObject_var GetProductInWork() = 0;
  /// The product that holds the import's source; null when none.
  virtual QORISpecObject_var GetSourceProduct() = 0;
  /// The feature the import was made from: its input, or the reference of the tool it was made with; null
  /// when none.
  virtual QORISpecObject_var ImportedFrom() = 0;
  /// Non-zero when the import's result was brought from its source.
  virtual int IsImported() = 0;
  /// Non-zero when the import's result is synchronised with its source.
  virtual int IsResultSynchronized() = 0;
  /// The feature that the import selected in its source product; null when none.
  virtual QORISpecObject_var GetSelectedFeatureInSourceProduct() = 0;
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;
