#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"

QORBaseUnknown_var QORMfSymbolicLinkServices::GetNamingContext(QORBrpScope* scope) {
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  return graph ? graph->GetNamingContext() : QORBaseUnknown_var();
}
