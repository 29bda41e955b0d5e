#pragma once
// Services on the knowledge of a feature's container: which relations an object drives.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORKnqParmServices {
 public:
  /// A new list of the relations, among those the object's container keeps, that read the object or (mode 1)
  /// also a parameter that the object owns; null when there is none.
  static std::unique_ptr<QORListValQORBaseUnknown_var> ImpactedRelations(QORBaseUnknown* object, int mode);
};
