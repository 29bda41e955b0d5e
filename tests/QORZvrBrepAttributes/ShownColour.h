#pragma once
// The colour a naming node shows, with the priority and owner it shows it under.

#include "Host/Naming/QORBrpVisuAttributeOnNode.h"

struct Shown {
  unsigned int red = 0, green = 0, blue = 0;
  QORBrpPriorityAndOwnerAttr owner;
  bool operator==(const Shown&) const = default;
};

/// Nothing (black, no owner) when the node shows no colour.
inline Shown ColourShownBy(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  Shown shown;
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return shown;
  attribute->GetColor(shown.red, shown.green, shown.blue);
  shown.owner = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color);
  return shown;
}
