#pragma once
// What the prism and the revolution share: the profile is first copied (and placed at the start of the
// sweep), so that the result's cells are all new, and the history of the sweep is read back onto the
// profile's own cells.

#include <BRepBuilderAPI_Transform.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Trsf.hxx>

#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/src/QORKernelHistory.h"

struct QORSweepStart {
  TopoDS_Shape shape;                   // the copy, at the start of the sweep
  std::vector<QORHistoryInput> inputs;  // each profile cell with its copy
};

/// Copies the profile body's shape, moved by `placement`.
QORSweepStart QORStartSweep(const QORBody* profile, const gp_Trsf& placement);

/// The shape to sweep: the profile's faces when it has any, else its wires and edges.
TopoDS_Shape QORSweptPart(const TopoDS_Shape& shape);
