#pragma once
// A 100 x 50 plate, 20 thick, with a hole of 10 through its top at (30, 25), and a reference to the hole's rim on
// the top, made and updated through the workbench.

#include <cmath>

#include "Workbench/Builder/Part.h"

/// A plate with a hole, and a reference to the hole's rim on the plate's top.
struct HoledPlate {
  Workbench::Part part;
  Workbench::Feature plate = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature hole;
  Workbench::Reference rim;

  HoledPlate() {
    part.Update();
    hole = part.Hole(plate.FaceAt({50, 25, 20}), 30, 25, 10, 40);
    part.Update();
    rim = part.Reference(hole.EdgeAt({30 + 5 * std::sqrt(0.5), 25 + 5 * std::sqrt(0.5), 20}));
    part.Update();
  }
};
