#pragma once
// A face, an edge or a vertex of a feature's result, picked at one moment: the feature, the cell and the
// point it was picked by, and the part it was picked in. A reference made from it follows the element from
// then on.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathPoint.h"
#include "Workbench/Builder/PartHold.h"

namespace Workbench {

struct Element {
  QORISpecObject_var feature;
  QORBaseUnknown_var cell;
  short dimension = -1;
  QORMathPoint point;
  /// The part it was picked in.
  PartHold hold = {};

  /// Whether it holds a cell. Throws std::invalid_argument once the part it was picked in is closed.
  explicit operator bool() const;
  /// The element as its part holds it now: itself, or, once its part was reopened, the cell of its dimension
  /// through its point on the feature of the same name there. Throws std::invalid_argument as a pick does,
  /// and once its part is closed.
  Element Current() const;
};

}  // namespace Workbench
