// The basic topological queries: the cells and faces that a cell bounds.

#include "Host/Kernel/QORPGMTopologicalBasic.h"

QORListPtrQORCell QORPGMTopologicalBasic::GetBnddCells(const QORCell* cell, const QORBody* body) {
  QORListPtrQORCell cells;
  if (!cell || !body) return cells;
  for (const QORBoundedCell& bounded : body->GetBoundedCells(cell)) cells.Append(bounded.cell);
  return cells;
}

int QORPGMTopologicalBasic::GetBnddFaces(const QOREdge* edge, const QORBody* body, QORListPtrQORFace& faces) {
  faces.RemoveAll();
  if (!edge || !body) return 0;
  faces = body->GetEdgeFaces(edge);
  return faces.Size();
}
