/*
 * Replaces the list with the body's cells, volumes first and vertices last, and returns their
 * number, 0 without a body.
 */
#include "Host/Kernel/QORPGMKQTools.h"

int QORPGMKQTools::GetExpectedCellsForReporting(const QORBody* body, QORListPtrQORCell& cells, int, int) {
  cells.RemoveAll();
  if (!body) return 0;
  for (short dimension : {3, 2, 1, 0}) cells.Append(body->GetAllCells(dimension));
  return cells.Size();
}
