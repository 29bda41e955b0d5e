#pragma once
// A constraint between features of a part or an assembly: the elements it ties, by rank.

#include "Host/Features/QORISpecObject.h"

class QORICst : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICst);

 public:
  /// The element of that rank (1 to 3); null when the constraint has none there.
  virtual QORISpecObject_var GetElement(int rank) = 0;
};
using QORICst_var = QORHandle<QORICst>;
