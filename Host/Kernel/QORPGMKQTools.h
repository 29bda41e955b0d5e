#pragma once
// What the naming follows in a body.

#include "Host/Kernel/QORBody.h"

class QORPGMKQTools {
 public:
  /// The cells of `body` that reports follow: its faces, edges and vertices, and its volumes, in stable
  /// order by dimension from the top; degenerate edges are no cells and are never followed. The two
  /// flags are kept for callers that pass them; only 0 is defined. Returns their number.
  static int GetExpectedCellsForReporting(const QORBody* body, QORListPtrQORCell& cells, int withInternal = 0,
                                          int withWire = 0);
};
