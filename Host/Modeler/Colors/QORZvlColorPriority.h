#pragma once
// The priorities of the owners of colours on naming nodes: a property replaces another of a lower priority
// only.

#include <cstdint>

class QORZvlColorPriority {
 public:
  QORZvlColorPriority() = delete;

  enum ZvlGraphicPropertyOwnerPriorityLevel : std::uint16_t {
    SetPriority = 20,         // a body or a geometrical set
    FeaturePriority = 40,     // any other feature
    ReportPriority = 60,      // a colour written by a procedural report, owned by the node
    SubElementPriority = 70,  // a colour of the sub-element itself
    BRepFeaturePriority = 80  // a colour B-rep feature
  };
};
