// The propagation operator: grows edges or faces by tangency and orients the edges along their chains.

#include "Host/Kernel/QORPropagationOperator.h"

#include <vector>

#include "Host/Kernel/QORPGMTopTools.h"

namespace {

/// Turns the edges among `cells` so that edges meeting at a vertex run on one after the other: from each
/// edge not yet turned, taken as it is, the turn spreads to the edges that meet it.
QORRawCollint OrientAlongChains(const QORBody* body, const QORList<QORCell_var>& cells) {
  QORRawCollint orientations;
  for (int at = 1; at <= cells.Size(); ++at) orientations.Append(0);
  for (int root = 1; root <= cells.Size(); ++root) {
    if (orientations[root] != 0 || cells[root]->GetDimension() != 1) continue;
    orientations[root] = 1;
    std::vector<int> pending{root};
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      const auto* edge = static_cast<const QOREdge*>(cells[at].Get());
      const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
      // The vertex where the edge, as turned, ends: the next edge starts there; the previous ends at the other.
      const QORVertex* last = orientations[at] > 0 ? end.Get() : start.Get();
      for (QORVertex* vertex : body->GetEdgeVertices(edge))
        for (int other = 1; other <= cells.Size(); ++other) {
          if (orientations[other] != 0 || cells[other]->GetDimension() != 1) continue;
          const auto* next = static_cast<const QOREdge*>(cells[other].Get());
          const QORVertex_var nextStart = next->GetStartVertex(), nextEnd = next->GetEndVertex();
          if (nextStart.Get() != vertex && nextEnd.Get() != vertex) continue;
          const bool startsHere = nextStart.Get() == vertex;
          orientations[other] = (vertex == last) == startsHere ? 1 : -1;
          pending.push_back(other);
        }
    }
  }
  return orientations;
}

}  // namespace

QORPropagationOperator::QORPropagationOperator(const QORBody* body, const QORListPtrQORCell& cells, int mode)
    : body_(const_cast<QORBody*>(body)), mode_(mode) {
  for (QORCell* cell : cells) cells_.Append(QORCell_var(cell));
}

int QORPropagationOperator::Run() {
  if (!body_) QORThrowNullHandle("QORBody");
  result_.RemoveAll();
  QORListPtrQOREdge edges;
  QORListPtrQORFace faces;
  for (const auto& cell : cells_) {
    if (!cell) continue;
    if (cell->GetDimension() == 1) edges.Append(static_cast<QOREdge*>(cell.Get()));
    if (cell->GetDimension() == 2) faces.Append(static_cast<QORFace*>(cell.Get()));
  }
  if (mode_ == 0) {
    for (const auto& cell : cells_)
      if (cell && body_->ContainsCell(cell.Get())) result_.Append(cell);
  } else {
    for (QOREdge* edge : QORPGMTopTools::PropagateEdges(body_.Get(), edges)) result_.Append(QORCell_var(edge));
    for (QORFace* face : QORPGMTopTools::PropagateFaces(body_.Get(), faces)) result_.Append(QORCell_var(face));
  }
  orientations_ = OrientAlongChains(body_.Get(), result_);
  return 1;
}

QORRawCollint QORPropagationOperator::GetOrientations() const { return orientations_; }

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

std::unique_ptr<QORPropagationOperator> QORPGMCreatePropagationFace(QORGeoFactory*, QORTopData*, const QORBody* body,
                                                                    const QORListPtrQORFace& faces) {
  QORListPtrQORCell cells;
  for (QORFace* face : faces) cells.Append(face);
  return std::make_unique<QORPropagationOperator>(body, cells, 1);
}
