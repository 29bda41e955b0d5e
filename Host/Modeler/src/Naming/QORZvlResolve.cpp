// Resolution of a selector with parameters into the cells it names in a scope.

#include "Host/Modeler/Naming/QORZvlResolve.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORReportConnexityError.h"

namespace {
constexpr int kMonoFond = 0;
constexpr int kAnyConnexity = 2;
}  // namespace

// Both outputs are written only in the last lines, so a failing call leaves them as they were. On
// success the found cells are added behind what the caller already had, and counts gets one number
// for the whole call.
HRESULT QORZvlResolve::ResolveSelectorWithParameters(QORReportSelect* selector, QORBrpScope* scope, int dimension,
                                                     int dimensionType, int askedDimension, int fondType, int connexity,
                                                     int flag, QORListValQORBaseUnknown_var& cells,
                                                     QORRawCollint& counts) {
  (void)dimension;
  (void)dimensionType;
  (void)flag;
  if (!selector || !scope || !scope->GetGraph()) return E_FAIL;
  std::unique_ptr<QORListValQORBaseUnknown_var> resolved;
  try {
    resolved = selector->GetBrep(scope);
  } catch (const QORThrown& thrown) {
    // Only a connexity report is turned into a failure code; anything else thrown goes on to the
    // caller.
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
  if (!resolved || resolved->IsEmpty()) return E_FAIL;
  // A connexity of 2 accepts every selector; other values must equal the selector's own.
  if (connexity != kAnyConnexity && selector->GetConnexity() != connexity) return E_FAIL;

  QORListValQORBaseUnknown_var found;
  const QORBody_var body = QORZvlGNServices::GetBody(scope);
  for (const auto& cell : *resolved) {
    const short own = QORZvlTopoServices::GetTopoDimension(cell);
    // A negative asked dimension keeps each cell at its own dimension.
    if (askedDimension < 0 || askedDimension == own) {
      if (!found.Locate(cell)) found.Append(cell);
    } else if (askedDimension < own) {
      // Down to the asked dimension, one step at a time.
      QORListValQORBaseUnknown_var level{cell};
      // With own 3 and asked 1 the loop runs twice, 3 to 2 and 2 to 1. Neighbouring cells can
      // share a boundary, hence the Locate test before each Append.
      for (short at = own; at > askedDimension; --at) level = QORZvlTopoServices::GetBoundaryCells(level, body);
      for (const auto& down : level)
        if (!found.Locate(down)) found.Append(down);
    } else {
      // One cell below the asked dimension fails the whole call, even if earlier cells fitted.
      return E_FAIL;
    }
  }
  // Positions count from 1, and each later cell is compared with the first. A single cell needs no
  // comparison.
  if (fondType == kMonoFond && found.Size() > 1) {
    QORGeometry_var common;
    for (int position = 2; position <= found.Size(); ++position)
      if (!QORZvlGNServices::WithSameFond(found[position], found[1], common)) return E_FAIL;
  }
  cells.Append(found);
  counts.Append(found.Size());
  return S_OK;
}
