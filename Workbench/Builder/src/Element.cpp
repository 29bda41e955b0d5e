// An element picked on a feature, and that element found again once its part is reopened.

#include "Workbench/Builder/Element.h"

#include "Workbench/Builder/Feature.h"

namespace Workbench {

Element::operator bool() const {
  if (feature) hold.CheckOpen(feature);
  return static_cast<bool>(cell);
}

Element Element::Current() const {
  Element current = *this;
  if (!current.hold.Follow(current.feature)) return current;
  // Picked again on the feature found again: its cells are those of the reopened part's naming graph.
  const Feature again(current.feature);
  return dimension == 2 ? again.FaceAt(point) : dimension == 1 ? again.EdgeAt(point) : again.VertexAt(point);
}

}  // namespace Workbench
