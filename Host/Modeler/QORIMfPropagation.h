#pragma once
// A propagation: the rule by which a super B-rep widens its initial elements (by tangency, by adjacency, or
// none), known to its factory by its type name.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfPropagation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPropagation);

 public:
  /// The type name the propagation is made from, as its factory manager knows it.
  virtual QORUnicodeString GetType() = 0;
};
using QORIMfPropagation_var = QORHandle<QORIMfPropagation>;
