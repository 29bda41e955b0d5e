#pragma once
// Services on B-rep accesses that need their geometry.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

/// Static services on accesses.
class QORZvrBRepAccessTools {
 public:
  QORZvrBRepAccessTools() = delete;

  /// The one cell that best stands for the access: the first edge longer than the length tolerance of an edge
  /// access over several edges (that is no characteristic axis), else its first cell.
  static HRESULT GetBetterCell(const QORIBRepAccess_var& access, QORCell_var& cell);
};
