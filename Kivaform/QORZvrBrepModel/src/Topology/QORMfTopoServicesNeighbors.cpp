// The common neighbours of cells: what one dimension down they all share in their body.

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

QORListValQORBaseUnknown_var QORMfTopoServices::GetCommonNeighbors(const QORListValQORBaseUnknown_var& cells,
                                                                   const QORBody_var& body) {
  return QORZvlTopoServices::GetCommonNeighbors(cells, body);
}
