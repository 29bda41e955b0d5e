#pragma once
// What a cell taken out of its factory answers about the cells that bound it. It has no factory to look them up in
// any longer, so it answers with those it knows below it: a face of a shell or a lump knows its edges and vertices,
// an edge whose body's boundaries were read its vertices. One that knows none has nothing to answer with, and
// refuses with the kernel's error.

#include <TopoDS_Shape.hxx>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"

/// Whether the cell can tell its cells below: it has a factory, or it knows them.
inline bool QORKnowsCellsBelow(const QORTopology* cell) { return cell->GetFactory() || cell->Data().belowKnown; }

/// The cell on `shape` that a cell taken out of its factory knows below it; null when it knows none on that shape.
inline QORCell* QORHeldCellBelow(const QORTopology* cell, const TopoDS_Shape& shape) {
  const QORTopologyData& data = cell->Data();
  if (!data.belowKnown) QORThrowKernelError(__FILE__, __LINE__, "CellTakenOut");
  for (const QORCell_var& below : data.below)
    if (QORKernelAccess::ShapeOf(below.Get()).IsSame(shape)) return below.Get();
  return nullptr;
}
