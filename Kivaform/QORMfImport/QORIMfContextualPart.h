#pragma once
// What a part imports from others: the parts its imports take their sources from, and its imports made in
// a product context.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIMfContextualPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfContextualPart);

 public:
  /// The parts from which the part's imports import.
  virtual HRESULT ListSourceParts(QORListValQORISpecObject_var& parts) = 0;
  /// The part's imports made in a product context.
  virtual HRESULT ListContextualImports(QORListValQORISpecObject_var& imports) = 0;
};
using QORIMfContextualPart_var = QORHandle<QORIMfContextualPart>;
