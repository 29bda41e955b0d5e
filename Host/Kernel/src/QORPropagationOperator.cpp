/*
 * Grows a selection of edges and faces over a body, or merely filters it. The two factory
 * functions at the end turn typed lists into a common list of cells for the constructor; `Run`
 * then does the work and `GetResult` hands it out. Until `Run` has been called the result is
 * empty.
 */
#include "Host/Kernel/QORPropagationOperator.h"

#include "Host/Kernel/QORPGMTopTools.h"

QORPropagationOperator::QORPropagationOperator(const QORBody* body, const QORListPtrQORCell& cells, int mode)
    : body_(const_cast<QORBody*>(body)), mode_(mode) {
  for (QORCell* cell : cells) cells_.Append(QORCell_var(cell));
}

int QORPropagationOperator::Run() {
  // The constructor accepts a null body; it is here that one is refused.
  if (!body_) QORThrowNullHandle("QORBody");
  // Clearing first lets the operator run again without doubling its result.
  result_.RemoveAll();
  QORListPtrQOREdge edges;
  QORListPtrQORFace faces;
  // Edges and faces are told apart by dimension, which is what makes the casts valid. Cells of
  // other dimensions are left out of propagation, though mode 0 still considers them.
  for (const auto& cell : cells_) {
    if (!cell) continue;
    if (cell->GetDimension() == 1) edges.Append(static_cast<QOREdge*>(cell.Get()));
    if (cell->GetDimension() == 2) faces.Append(static_cast<QORFace*>(cell.Get()));
  }
  // Mode 0 propagates nothing: it keeps the given cells that belong to the body, in their given
  // order.
  if (mode_ == 0) {
    for (const auto& cell : cells_)
      if (cell && body_->ContainsCell(cell.Get())) result_.Append(cell);
    return 0;
  }
  // Edges come before faces in the result, whatever their order in the selection.
  for (QOREdge* edge : QORPGMTopTools::PropagateEdges(body_.Get(), edges)) result_.Append(QORCell_var(edge));
  for (QORFace* face : QORPGMTopTools::PropagateFaces(body_.Get(), faces)) result_.Append(QORCell_var(face));
  return 0;
}

QORListPtrQORCell QORPropagationOperator::GetResult() const {
  QORListPtrQORCell cells;
  for (const auto& cell : result_) cells.Append(cell.Get());
  return cells;
}

std::unique_ptr<QORPropagationOperator> QORPGMCreatePropagationEdge(QORGeoFactory*, QORTopData*, const QORBody* body,
                                                                    const QORListPtrQOREdge& edges, int mode) {
  QORListPtrQORCell cells;
  for (QOREdge* edge : edges) cells.Append(edge);
  return std::make_unique<QORPropagationOperator>(body, cells, mode);
}

// Faces take no mode from the caller: 1 is passed, so they are always propagated and never just
// filtered.
std::unique_ptr<QORPropagationOperator> QORPGMCreatePropagationFace(QORGeoFactory*, QORTopData*, const QORBody* body,
                                                                    const QORListPtrQORFace& faces) {
  QORListPtrQORCell cells;
  for (QORFace* face : faces) cells.Append(face);
  return std::make_unique<QORPropagationOperator>(body, cells, 1);
}
