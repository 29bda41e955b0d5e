#pragma once
// A geometrical set: a set of wireframe and surface features, ordered or not.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIWFSTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSTool);
};
using QORIWFSTool_var = QORHandle<QORIWFSTool>;
