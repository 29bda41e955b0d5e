#pragma once
// What the naming follows in a body.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORFace.h"

class QORPGMKQTools {
 public:
  /// The cells of `body` that reports follow: its faces, edges and vertices, and its volumes, in stable
  /// order by dimension from the top; degenerate edges are no cells and are never followed. The two
  /// flags are kept for callers that pass them; only 0 is defined. Returns their number.
  static int GetExpectedCellsForReporting(const QORBody* body, QORListPtrQORCell& cells, int withInternal = 0,
                                          int withWire = 0);
  /// The face of `shell` nearest its middle (the face whose centre lies nearest the centre of the shell's
  /// box; the first of them on a tie) and a parameter inside it near its own middle. `face` is null when the
  /// shell has no face.
  static void EstimateCenterParamOnShell(const QORDomain* shell, QORFace*& face, QORSurParam& parameter);
};
