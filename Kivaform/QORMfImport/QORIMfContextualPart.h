#pragma once
// What a part imports from others: its imports made through its external inputs, the parts their sources
// lie in, and the products through which they are reached.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIMfContextualPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfContextualPart);

 public:
  /// S_OK; nothing to check.
  virtual HRESULT CheckContextualPart() = 0;
  /// The imports that read through the part's external inputs, appended.
  virtual HRESULT ListContextualImports(QORListValQORISpecObject_var& imports) = 0;
  /// The parts from which the part's imports import, each once, appended.
  virtual HRESULT ListSourceParts(QORListValQORISpecObject_var& parts) = 0;
  /// The products through which the part's imports reach their sources, each once, appended.
  virtual HRESULT ListSourceProducts(QORListValQORBaseUnknown_var& products) = 0;
};
using QORIMfContextualPart_var = QORHandle<QORIMfContextualPart>;
