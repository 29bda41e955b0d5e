#pragma once
// The part feature of a part document.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtPart);
};
using QORIPrtPart_var = QORHandle<QORIPrtPart>;
