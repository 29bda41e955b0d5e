#pragma once
// A hypothetical placement of features, under which positions, roots and fathers are evaluated while a
// move is checked.

#include "Host/Runtime/QORBaseUnknown.h"

/// The planned moves of one check.
class QORZvrVirtualPositioning {
 public:
  /// The receiving set when the object is a moved object, else its father.
  QORBaseUnknown_var GetVirtualFather(const QORBaseUnknown_var& object) const;
};
