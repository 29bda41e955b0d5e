#pragma once
// What the modeler asks of an import feature: the specification of the other part that it copies.

#include "Host/Features/QORISpecObject.h"

class QORIMechanicalImportInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportInternal);

 public:
  /// The imported specification; empty while the link is broken.
  virtual QORISpecObject_var GetImportedSpecification() = 0;
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;
