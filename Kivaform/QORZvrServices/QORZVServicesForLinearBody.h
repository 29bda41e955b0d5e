#pragma once
// Services on linear bodies: bodies whose features are ordered.

#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORPathElement.h"

class QORZVServicesForLinearBody {
 public:
  QORZVServicesForLinearBody() = delete;
  /// True when the feature lies inside an ordered body or set.
  static bool BelongsToShapeBody(const QORISpecObject_var& feature);
  /// Compares the positions of the leaves of two paths; `order` comes out negated, and on S_OK `root` is
  /// the ordered body of the first leaf.
  static HRESULT ComparePosition(QORPathElement* first, QORPathElement* second, int& order, QORBaseUnknown_var& root);
};
