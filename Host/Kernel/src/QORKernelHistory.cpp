/*
 * Turns the answers of a kernel computation into journal orders that say what became of the
 * operands' cells. The operands are first listed as pairs of cell and shape; the report then asks
 * the history about each pair and builds maps in both directions, from result cell to parents and
 * from parent to images. Only when all inputs are read does it walk the result and write orders,
 * since whether a cell is a modification, a split or a merge depends on the complete counts. Keeps
 * are written first and deletions last.
 */
#include "Host/Kernel/src/QORKernelHistory.h"

#include <algorithm>
#include <map>
#include <set>

#include "Host/Kernel/src/QORKernelAccess.h"

std::vector<QORHistoryInput> QORInputsOf(const std::vector<const QORBody*>& operands) {
  std::vector<QORHistoryInput> inputs;
  std::size_t count = 0;
  // The total is an upper bound, as cells shared by operands are counted once for each holder; it
  // merely spares the vector from growing.
  for (const QORBody* body : operands)
    if (body) count += static_cast<std::size_t>(body->GetNbCells());
  inputs.reserve(count);
  for (auto body = operands.begin(); body != operands.end(); ++body) {
    if (!*body) continue;
    // A cell that operands share is the input of the first that holds it.
    const auto heldBefore = [&](const QORCell* cell) {
      // The range ends before the current body: for the third operand the first two are searched.
      // A body listed twice therefore adds nothing the second time.
      return std::any_of(operands.begin(), body,
                         [cell](const QORBody* earlier) { return earlier && earlier->ContainsCell(cell); });
    };
    for (QORCell* cell : (*body)->GetAllCells())
      if (!heldBefore(cell)) inputs.push_back({QORKernelAccess::ShapeOf(cell), cell});
  }
  return inputs;
}

namespace {

QORListPtrQORGeometry Geometries(const std::vector<QORCell*>& cells) {
  QORListPtrQORGeometry list;
  for (QORCell* cell : cells) list.Append(cell);
  return list;
}

void AddOnce(std::vector<QORCell*>& cells, QORCell* cell) {
  if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

void QORReportHistory(QORRZLJournalList* journal, const std::vector<QORHistoryInput>& inputs, const QORBody* result,
                      const QORHistory& history) {
  if (!journal || !result) return;
  QORGeoFactory* factory = result->GetFactory();
  // The kernel may name shapes that did not reach the result, so a shape counts as an image only
  // if the factory knows a cell for it and the result holds that cell.
  auto inResult = [&](const TopoDS_Shape& shape) -> QORCell* {
    QORCell* cell = QORKernelAccess::FindCell(factory, shape);
    return cell && result->ContainsCell(cell) ? cell : nullptr;
  };

  std::map<QORCell*, std::vector<QORCell*>> modifiedFrom, generatedFrom, imagesOf;
  std::vector<QORCell*> kept, deleted;
  for (const QORHistoryInput& input : inputs) {
    // A cell still present in the result is kept whatever the history says of it, and is never
    // asked about.
    if (result->ContainsCell(input.cell)) {
      kept.push_back(input.cell);
      continue;
    }
    bool hasImage = false;
    // Either function of the history may be empty, and calling an empty `std::function` would
    // throw.
    if (history.modified)
      for (const TopoDS_Shape& image : history.modified(input.shape))
        if (QORCell* cell = inResult(image); cell && cell->GetDimension() == input.cell->GetDimension()) {
          if (cell == input.cell) continue;
          AddOnce(modifiedFrom[cell], input.cell);
          AddOnce(imagesOf[input.cell], cell);
          hasImage = true;
        }
    // Generated cells may have another dimension than their source, such as a face grown from an
    // edge, so dimensions are not compared here. Having generated something is enough to save the
    // input from being reported deleted.
    if (history.generated)
      for (const TopoDS_Shape& image : history.generated(input.shape))
        if (QORCell* cell = inResult(image)) {
          AddOnce(generatedFrom[cell], input.cell);
          hasImage = true;
        }
    if (!hasImage) deleted.push_back(input.cell);
  }

  for (QORCell* cell : kept) journal->ReportKeeping(cell);
  // A cut leaves most of a large body as it was: its kept cells are searched by address, not in a list.
  std::vector<const QORCell*> keptCells(kept.begin(), kept.end());
  // The binary search below needs this same order by address. The order never shows in the
  // journal, as the keeps were written from `kept`.
  std::sort(keptCells.begin(), keptCells.end());
  // Faces first, as the naming reads them, then edges, vertices and volumes.
  std::set<QORCell*> reportedSplits;
  for (short dimension : {2, 1, 0, 3}) {
    for (QORCell* cell : result->GetAllCells(dimension)) {
      if (std::binary_search(keptCells.begin(), keptCells.end(), cell)) continue;
      // Parents by modification win: a cell both modified from one input and generated by another
      // is not reported as a creation.
      auto parents = modifiedFrom.find(cell);
      if (parents == modifiedFrom.end()) {
        auto generators = generatedFrom.find(cell);
        const std::vector<QORCell*> from =
            generators == generatedFrom.end() ? std::vector<QORCell*>{} : generators->second;
        journal->Report(QORRZLCreation, Geometries(from), Geometries({cell}));
        continue;
      }
      const std::vector<QORCell*>& from = parents->second;
      // Several parents make one order, for example two faces merged into one. This cell is then
      // left out of the images listed for any of its parents.
      if (from.size() > 1) {
        journal->Report(QORRZLAbsorption, Geometries(from), Geometries({cell}));
        continue;
      }
      // One parent: one order for all its images of this dimension that come from it alone.
      QORCell* parent = from.front();
      // If P became A, B and C, and C also comes from Q, then A writes the order P into A and B, B
      // is skipped here because P is already reported, and C gets its own absorption from P and Q.
      if (!reportedSplits.insert(parent).second && imagesOf[parent].size() > 1) continue;
      std::vector<QORCell*> images;
      for (QORCell* image : imagesOf[parent])
        if (image->GetDimension() == dimension && modifiedFrom[image].size() == 1) images.push_back(image);
      // Sorting by persistent tag makes the order of the images independent of the order in which
      // the kernel listed them.
      std::sort(images.begin(), images.end(),
                [](QORCell* a, QORCell* b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
      journal->Report(images.size() > 1 ? QORRZLSubdivision : QORRZLModification, Geometries({parent}),
                      Geometries(images));
    }
  }
  for (QORCell* cell : deleted) journal->ReportDeletion(Geometries({cell}));
}
