#pragma once
// The part that tests of sub-elements and of their accesses stand on: a pad of 100 x 50 x 20 with a hole of
// diameter 6 and depth 10 in its top face, at (20, 10).

#include "Host/Documents/QORDocument.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Workbench/Builder/Part.h"

namespace QORTestSupport {

/// Pads and drills the part, updating it after each.
inline void DrillHoledPad(Workbench::Part& part, Workbench::Feature& pad, Workbench::Feature& hole) {
  pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
  part.Update();
}

/// What holds the part's factory of B-rep accesses: its B-rep container.
inline QORIBRepAccessFactoryPriv_var AccessFactoryOwnerOf(Workbench::Part& part) {
  return As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
}

}  // namespace QORTestSupport
