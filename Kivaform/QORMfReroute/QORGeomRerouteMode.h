#pragma once
// The three small value structures that every request to the geometric reroute travels in: the options
// of the searches, the cell whose counterpart is sought, and the cells to search in.

#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORList.h"

/// The filters of a geometric search, in the order of the filter-list form and of the dump. What each does to
/// a candidate belongs to the searches; a new block has all nine at 0.
struct QORGeomRerouteMode {
  /// Bounding-box filter on candidates; above 1 it also divides the default search distance.
  int Filter01_BoiteEncombrementActive = 0;
  /// Vivicity (sharpness) test of candidate edges.
  int Filter02_ViviciteActive = 0;
  /// Tangency test between the cell to find and a candidate; its value is the test's level.
  int Filter03_TangenteActive = 0;
  /// Near-edge test; its value is a factor, not only a switch.
  int Filter04_FacteurTestEdgeProcheActive = 0;
  /// Only a candidate geometrically confused with the cell to find is accepted.
  int Filter05_ConfusionCellule = 0;
  /// The simple distance between representative points stands for the minimum distance.
  int Filter06_SimpleDistanceForMin = 0;
  /// Orientation test.
  int Filter07_OrientationActive = 0;
  /// Connected-component test.
  int Filter08_ComposanteConnexeActive = 0;
  /// Convexity test.
  int Filter09_ConvexityActive = 0;
};

/// The cell whose counterpart is sought; the cell is not owned.
struct QORGeomRerouteCellToFind {
  QORCell* Cell = nullptr;
  /// 1 or -1, the orientation of the cell in its reference domain; 0 when not given.
  int Orientation = 0;
  /// 1 or -1, the convexity of the edge as a semantic edge stores it; 0 when not given.
  int Convexity = 0;
};

/// Where to look. `Orientations` and `Components` are parallel to `Cells`; the searches read them only when
/// they are exactly as long. The structure takes no reference on the cells: whoever fills `Cells` keeps
/// them alive.
struct QORGeomRerouteCellsToSearchIn {
  QORListPtrQORCell Cells;
  /// 1 or -1 per cell.
  QORRawCollint Orientations;
  /// The number of the connected component of each cell.
  QORRawCollint Components;
};

/// @name The filter-list form in which older entry points pass the options
///@{
/// The block of a filter list: entries 1 to 5 give the first five fields, entries 6 to 8 the next three when
/// the list holds them; the convexity filter has no entry and stays 0. The list holds at least five entries.
QORGeomRerouteMode QORGeomRerouteModeOfFilters(const QORRawCollint& filters);
/// The first six fields of the block, in order.
QORRawCollint QORGeomRerouteFiltersOfMode(const QORGeomRerouteMode& mode);
///@}

/// The structures of an older entry point's arguments: the options when the filter list holds its five
/// entries at least (a shorter list gives none), the cell to find with its orientation, and the cells to
/// search in, with their orientations and components when given, only when a cell list is given.
class QORGeomRerouteOldCall {
 public:
  QORGeomRerouteOldCall(const QORRawCollint* filters, QORCell* cell, int orientation, const QORListPtrQORCell* cells,
                        const QORRawCollint* orientations, const QORRawCollint* components);
  const QORGeomRerouteMode* Mode() const { return withMode_ ? &mode_ : nullptr; }
  const QORGeomRerouteCellToFind& CellToFind() const { return cellToFind_; }
  QORGeomRerouteCellsToSearchIn* CellsToSearchIn() { return withCells_ ? &cellsToSearchIn_ : nullptr; }

 private:
  QORGeomRerouteMode mode_;
  bool withMode_ = false;
  QORGeomRerouteCellToFind cellToFind_;
  QORGeomRerouteCellsToSearchIn cellsToSearchIn_;
  bool withCells_ = false;
};

/// Writes the nine filters of the block to the kernel's output stream, for debugging; a null block gives the
/// header line only.
void DumpOfQORGeomRerouteMode(const QORGeomRerouteMode* mode);
