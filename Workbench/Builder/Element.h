#pragma once
// A face, an edge or a vertex of a feature's result, picked at one moment: the feature, the cell and the
// point it was picked by. A reference made from it follows the element from then on.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathPoint.h"

namespace Workbench {

struct Element {
  QORISpecObject_var feature;
  QORBaseUnknown_var cell;
  short dimension = -1;
  QORMathPoint point;

  explicit operator bool() const { return static_cast<bool>(cell); }
};

}  // namespace Workbench
