// The centre of a shell's parameters and the cells expected for reporting, as the naming follows them in a body.

#include "Host/Kernel/QORPGMKQTools.h"

int QORPGMKQTools::GetExpectedCellsForReporting(const QORBody* body, QORListPtrQORCell& cells, int, int) {
  cells.RemoveAll();
  if (!body) return 0;
  for (short dimension : {3, 2, 1, 0}) cells.Append(body->GetAllCells(dimension));
  return cells.Size();
}

void QORPGMKQTools::EstimateCenterParamOnShell(const QORDomain* shell, QORFace*& face, QORSurParam& parameter) {
  face = nullptr;
  if (!shell) return;
  const QORMathPoint middle = shell->GetBoundingBox().GetCenter();
  double nearest = 0.0;
  for (QORCell* cell : shell->GetCells(2)) {
    auto* candidate = dynamic_cast<QORFace*>(cell);
    if (!candidate) continue;
    const double distance = candidate->EstimateCenter().DistanceTo(middle);
    if (face && distance >= nearest) continue;
    face = candidate;
    nearest = distance;
  }
  if (face) face->EstimateCenterParam(parameter.u, parameter.v);
}
