#pragma once
// A resolution contract: what a B-rep feature with a contract resolves its element by.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviContract : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviContract);
};
using QORIZviContract_var = QORHandle<QORIZviContract>;
