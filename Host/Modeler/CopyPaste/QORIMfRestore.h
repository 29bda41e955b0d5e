#pragma once
// The restore of an element after it was read or copied: what it derives from its stored data is made
// again.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfRestore : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfRestore);

 public:
  /// 0 when done; each kind of element says what its other answers mean.
  virtual int Restore() = 0;
};
using QORIMfRestore_var = QORHandle<QORIMfRestore>;
