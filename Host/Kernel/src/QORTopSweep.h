#pragma once
// What the prism and the revolution share: the profile is placed at the start of the sweep by a location,
// which shares its geometry, and the sweep copies what it sweeps, so that the result's cells are all new;
// the history of the sweep is read back onto the profile's own cells.

#include <TopTools_ListOfShape.hxx>
#include <gp_Trsf.hxx>

#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/src/QORKernelHistory.h"

struct QORSweepStart {
  TopoDS_Shape shape;                   // the profile's shape, placed at the start of the sweep
  std::vector<QORHistoryInput> inputs;  // each profile cell with its shape so placed
};

/// The profile body's shape, moved by `placement`.
QORSweepStart QORStartSweep(const QORBody* profile, const gp_Trsf& placement);

/// The shape to sweep: the profile's faces when it has any, else its wires and edges.
TopoDS_Shape QORSweptPart(const TopoDS_Shape& shape);
