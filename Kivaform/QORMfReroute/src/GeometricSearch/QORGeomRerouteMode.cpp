// The filter-list form of the geometric reroute's options and the dump of an option block.

#include <ostream>

#include "Host/Kernel/QORRZLOutput.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteMode.h"

// Translates the reroute's options between a filter list that counts from one and the option
// block, gathers the arguments of the older call form into such blocks, and prints a block. The
// list must hold at least five entries, which are read unchecked; QORGeomRerouteOldCall tests this
// before it converts. The sixth to eighth are read only when present, so shorter lists keep the
// block's defaults there.
QORGeomRerouteMode QORGeomRerouteModeOfFilters(const QORRawCollint& filters) {
  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = filters[1];
  mode.Filter02_ViviciteActive = filters[2];
  mode.Filter03_TangenteActive = filters[3];
  mode.Filter04_FacteurTestEdgeProcheActive = filters[4];
  mode.Filter05_ConfusionCellule = filters[5];
  // Each guard covers the entry one past its number: a list of six sets Filter06 and leaves
  // Filter07 and Filter08 alone.
  if (filters.Size() > 5) mode.Filter06_SimpleDistanceForMin = filters[6];
  if (filters.Size() > 6) mode.Filter07_OrientationActive = filters[7];
  if (filters.Size() > 7) mode.Filter08_ComposanteConnexeActive = filters[8];
  return mode;
}

// Gives back six entries only, so a block turned into a list and back loses Filter07, Filter08 and
// Filter09.
QORRawCollint QORGeomRerouteFiltersOfMode(const QORGeomRerouteMode& mode) {
  QORRawCollint filters;
  for (const int filter :
       {mode.Filter01_BoiteEncombrementActive, mode.Filter02_ViviciteActive, mode.Filter03_TangenteActive,
        mode.Filter04_FacteurTestEdgeProcheActive, mode.Filter05_ConfusionCellule, mode.Filter06_SimpleDistanceForMin})
    filters.Append(filter);
  return filters;
}

QORGeomRerouteOldCall::QORGeomRerouteOldCall(const QORRawCollint* filters, QORCell* cell, int orientation,
                                             const QORListPtrQORCell* cells, const QORRawCollint* orientations,
                                             const QORRawCollint* components) {
  // A null list or one under five entries is no error: the flag stays false and the options keep
  // their defaults.
  withMode_ = filters && filters->Size() >= 5;
  if (withMode_) mode_ = QORGeomRerouteModeOfFilters(*filters);
  cellToFind_.Cell = cell;
  cellToFind_.Orientation = orientation;
  withCells_ = cells != nullptr;
  // Orientations and components belong to the cells, so without cells they are ignored even when
  // given.
  if (!withCells_) return;
  cellsToSearchIn_.Cells = *cells;
  if (orientations) cellsToSearchIn_.Orientations = *orientations;
  if (components) cellsToSearchIn_.Components = *components;
}

void DumpOfQORGeomRerouteMode(const QORGeomRerouteMode* mode) {
  std::ostream& out = QORRZLOutput::GetOut();
  out << " ===> options QORGeomRerouteMode: "
      << "\n";
  // The heading is already out at this point, so a null block still leaves a trace in the output.
  if (!mode) return;
  // Only the first label carries a colon; the others are padded to the same width.
  const std::pair<const char*, int> lines[] = {
      {" Filter01_BoiteEncombrementActive:    ", mode->Filter01_BoiteEncombrementActive},
      {" Filter02_ViviciteActive              ", mode->Filter02_ViviciteActive},
      {" Filter03_TangenteActive              ", mode->Filter03_TangenteActive},
      {" Filter04_FacteurTestEdgeProcheActive ", mode->Filter04_FacteurTestEdgeProcheActive},
      {" Filter05_ConfusionCellule            ", mode->Filter05_ConfusionCellule},
      {" Filter06_SimpleDistanceForMin        ", mode->Filter06_SimpleDistanceForMin},
      {" Filter07_OrientationActive           ", mode->Filter07_OrientationActive},
      {" Filter08_ComposanteConnexeActive     ", mode->Filter08_ComposanteConnexeActive},
      {" Filter09_ConvexityActive             ", mode->Filter09_ConvexityActive}};
  for (const auto& [label, value] : lines) out << label << value << "\n";
}
