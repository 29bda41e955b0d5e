// The two ends of an open wire as a path, read from the senses in which its wire holds its edges.

#include "Kivaform/QORMfReroute/src/QORMfWireEnds.h"

#include "Host/Kernel/QOREdge.h"

QORMfWireEnds QORMfWireEnds::Of(const QORDomain* wire) {
  QORMfWireEnds ends;
  if (!wire) return ends;
  QORList<QORVertex*> firsts, lasts;
  for (QORCell* cell : wire->GetCells(1)) {
    auto* edge = dynamic_cast<QOREdge*>(cell);
    if (!edge) continue;
    const bool forward = wire->GetCellOrientation(edge) >= 0;
    const QORVertex_var from = forward ? edge->GetStartVertex() : edge->GetEndVertex();
    const QORVertex_var to = forward ? edge->GetEndVertex() : edge->GetStartVertex();
    firsts.Append(from.Get());
    lasts.Append(to.Get());
  }
  for (QORVertex* vertex : firsts)
    if (vertex && lasts.Locate(vertex) == 0) ends.start = QORVertex_var(vertex);
  for (QORVertex* vertex : lasts)
    if (vertex && firsts.Locate(vertex) == 0) ends.end = QORVertex_var(vertex);
  return ends;
}
