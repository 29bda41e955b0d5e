#pragma once
// A sub-element picked on the representation of a shape rather than on a feature's result. A selection path
// that holds one is imported as a B-rep selection.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIRepBRepAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRepBRepAccess);
};
using QORIRepBRepAccess_var = QORHandle<QORIRepBRepAccess>;
