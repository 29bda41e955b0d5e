#pragma once
// A feature that stands for an element of another document: it belongs in the part's body of external
// references.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIExternalLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLink);
};
using QORIExternalLink_var = QORHandle<QORIExternalLink>;
