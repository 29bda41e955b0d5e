/*
 * Passes the wire vertex test on to the modeler's naming services.
 */
#include "Host/Modeler/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

int QORMfTopoServices::IsAWireVertex(const QORCell_var& cell, const QORBody_var& body) {
  return QORZvlGNServices::IsAWireVertex(QORBaseUnknown_var(cell.Get()), body);
}
