#pragma once
// The features of a part that reference other parts.

#include "Host/Features/QORISpecObject.h"

class QORIMfPartExtReferences : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPartExtReferences);

 public:
  /// Appends the features through which the part references other parts: the fathers of its inputs.
  virtual void ListExternalReferences(QORListValQORISpecObject_var& features) = 0;
};
using QORIMfPartExtReferences_var = QORHandle<QORIMfPartExtReferences>;
