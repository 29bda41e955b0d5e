// Upkeep of the naming graph: its cached scope order dropped when it may be out of date.

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfGN2Services.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {
/// How many times the scope order was reset in this process.
int upkeepCount = 0;
}  // namespace

HRESULT QORMfGN2Services::EraseObsoleteDataInGraph(int, const QORISpecObject_var& feature) {
  QORBrpGraph* graph = feature ? QORMfGNServices::GetGraph(feature) : nullptr;
  if (!graph) return S_OK;
  ++upkeepCount;
  QORSysBftier(-upkeepCount, "QORMfGN2Services::EraseObsoleteDataInGraph ResetCacheScopeSorter", 0);
  graph->ResetCacheScopeSorter();
  return S_OK;
}
