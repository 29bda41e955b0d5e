#pragma once
// The object shown above another one where the other has no father of its own.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIAscendant : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAscendant);

 public:
  /// The object above; empty when none was given.
  virtual QORBaseUnknown_var GetAscendant() = 0;
};
using QORIAscendant_var = QORHandle<QORIAscendant>;
