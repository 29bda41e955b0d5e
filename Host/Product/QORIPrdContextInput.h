#pragma once
// Marks a product input that stands for its context (the assembly around the part) rather than for a part
// of the product.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrdContextInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdContextInput);
};
using QORIPrdContextInput_var = QORHandle<QORIPrdContextInput>;
