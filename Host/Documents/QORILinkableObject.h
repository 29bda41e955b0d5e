#pragma once
// An object that lives in a document: a feature, a container, a start-up.

#include "Host/Runtime/QORBaseUnknown.h"

class QORDocument;
class QORContainer;

class QORILinkableObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILinkableObject);

 public:
  /// The document the object lives in; empty once it left it (removed, or its document closed).
  virtual QORHandle<QORDocument> GetDocument() = 0;
  /// The container the object lives in; empty once it left it.
  virtual QORHandle<QORContainer> GetContainer() = 0;
};
using QORILinkableObject_var = QORHandle<QORILinkableObject>;
