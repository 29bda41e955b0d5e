#pragma once
// The live modeler's resolution of a selector with parameters: the cells it names in a scope, brought down
// to an asked dimension, checked for one underlying geometry and for connexity.

#include "Host/Naming/QORReportSelect.h"

/// The underlying geometries that the cells of a resolution may lie on: one (0), or any number (2).
enum QORZvrFondType : int { ZvrMonoFondType = 0, ZvrAnyFondType = 2 };

class QORZvlResolve {
 public:
  /// Appends to `cells` what the selector names in the scope: its cells when `askedDimension` is -1 or
  /// their own dimension, else their boundary cells of that dimension. With `fondType` 0 every cell must lie
  /// on one underlying geometry; with `connexity` 0 or 1 the resolution must be that connexity (2: any).
  /// Appends the number of cells to `counts`. S_OK, or E_FAIL when the selector names nothing there or a
  /// check fails; `dimension`, `dimensionType` and `flag` are kept for callers.
  static HRESULT ResolveSelectorWithParameters(QORReportSelect* selector, QORBrpScope* scope, int dimension,
                                               int dimensionType, int askedDimension, int fondType, int connexity,
                                               int flag, QORListValQORBaseUnknown_var& cells, QORRawCollint& counts);
};
