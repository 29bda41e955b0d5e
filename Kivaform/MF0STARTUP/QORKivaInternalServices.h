#pragma once
// Internal questions on the structure of the part.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"

class QORKivaInternalServices {
 public:
  /// The key under which the feature's father holds it as a component; empty without father.
  static QORISpecAttrKey_var GetAggregatingKey(const QORISpecObject_var& feature);
  /// Whether the part is a sheet-metal part.
  static bool SheetMetal(const QORISpecObject_var& part);
};
