#pragma once
// The geometric search of a support's result for the access that corresponds to a cell.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

class QORBrpScope;

/// Finds B-rep accesses of a support by mapping cells onto its result geometrically.
class FindBRepAccessFromCellUtils {
 public:
  FindBRepAccessFromCellUtils() = delete;

  /// The filters set the reroute mode (entries 1 to 5 always, 6 to 8 when present; none sets the first four
  /// to 1). S_OK when an access of the support corresponds to the cell: it comes in `access`, and the cell it
  /// matched in `matched`.
  static HRESULT OldCall_GetBRepAccessFromCellAndSpecByMapping(
      int reserved, const QORRawCollint* filters, int reserved2, QORBrpScope* scope, const QORCell_var& cell,
      int reserved3, const QORISpecObject_var& support, QORListValQORBaseUnknown_var* searchIn, QORRawCollint* first,
      QORRawCollint* second, QORCell_var& matched, QORIBRepAccess_var& access);
};
