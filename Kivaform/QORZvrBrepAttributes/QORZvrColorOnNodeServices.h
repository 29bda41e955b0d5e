#pragma once
// Colours kept on the naming nodes of the part.

#include "Host/Features/QORISpecObject.h"

class QORZvrColorOnNodeServices {
 public:
  /// 1 when the colours of the feature's part live on naming nodes.
  static unsigned char COLORS_ON_NODES(const QORISpecObject_var& feature);
};
