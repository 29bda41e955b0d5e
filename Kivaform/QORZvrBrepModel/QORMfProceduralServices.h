#pragma once
// Procedural questions on features, answered from the naming graph of the part.

#include "Host/Features/QORISpecObject.h"

class QORMfProceduralServices {
 public:
  /// The feature whose result absorbs `feature` (type 0: the procedural master); empty when none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature, int type);
};
