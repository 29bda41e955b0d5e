#pragma once
// A partition of the constraint modeler: the blocks of constraints that a system was cut into, solved one
// after the other.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPartition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartition);

 public:
  /// Forgets the blocks it was cut into.
  virtual HRESULT ClearBlocs() = 0;
};
using QORIPartition_var = QORHandle<QORIPartition>;
