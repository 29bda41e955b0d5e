#pragma once
// The part feature of a part document.

#include "Host/Features/QORISpecObject.h"

class QORIPrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtPart);

 public:
  /// The feature after which new features go: the current-feature attribute, else the main body.
  virtual QORISpecObject_var GetCurrentFeature() = 0;
  /// The body that holds the part's references to other documents.
  virtual QORISpecObject_var GetBodyForExternalReferences() = 0;
};
using QORIPrtPart_var = QORHandle<QORIPrtPart>;
