#pragma once
// Marks a wireframe feature that stands for a direction in space.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIWFSDirection : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSDirection);
};
using QORIWFSDirection_var = QORHandle<QORIWFSDirection>;
