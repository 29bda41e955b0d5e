// The workbench hole as the part sees it, reset after a move.

#include "Workbench/Features/WbHole.h"

#include "Host/Features/QORISpecObject.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbHole).Kind(2).Extends(kHoleType).Answers<QORIPrtHole>();

HRESULT WbHole::ResetAfterMove() {
  const auto hole = As<QORISpecObject>(Identity());
  if (!hole) return E_FAIL;
  hole->SetUpToDate(0);
  return S_OK;
}

}  // namespace Workbench
