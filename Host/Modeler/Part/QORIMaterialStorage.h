#pragma once
// Where a part keeps its materials.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMaterialStorage : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMaterialStorage);

 public:
  /// The container of the part's materials, or null.
  virtual QORBaseUnknown_var GetMaterialContainer() = 0;
};
using QORIMaterialStorage_var = QORHandle<QORIMaterialStorage>;
