// Reports into a journal what an Open CASCADE computation made of the cells of its operands.

#include "Host/Kernel/src/QORKernelHistory.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/src/QORKernelAccess.h"

namespace {

/// Calls `visit` with each cell of the operands, as QORInputsOf lists them: the cells of each body in the order of
/// its GetAllCells(), with their dimension, a cell that operands share only for the first that holds it.
template <class Operands, class Visit>
void ForEachOperandCell(const Operands& operands, Visit&& visit) {
  const auto first = std::find_if(operands.begin(), operands.end(), [](const QORBody* body) { return body; });
  if (first == operands.end()) return;
  QORForEachCell(*first, visit);
  for (auto body = first + 1; body != operands.end(); ++body) {
    if (!*body) continue;
    const auto heldBefore = [&](const QORCell* cell) {
      return std::any_of(first, body,
                         [cell](const QORBody* earlier) { return earlier && earlier->ContainsCell(cell); });
    };
    QORForEachCell(*body, [&](QORCell* cell, short dimension) {
      if (!heldBefore(cell)) visit(cell, dimension);
    });
  }
}

template <class Operands>
std::size_t CellsOf(const Operands& operands) {
  std::size_t count = 0;
  for (const QORBody* body : operands)
    if (body) count += static_cast<std::size_t>(body->GetNbCells());
  return count;
}

}  // namespace

std::vector<QORHistoryInput> QORInputsOf(const std::vector<const QORBody*>& operands) {
  const QORKernelClock::Part mapping(QORKernelClock::Work::History);
  std::vector<QORHistoryInput> inputs;
  inputs.reserve(CellsOf(operands));
  ForEachOperandCell(operands, [&](QORCell* cell, short dimension) {
    inputs.push_back({TopoDS_Shape(), cell, dimension});
  });
  return inputs;
}

namespace {

/// Which result cells come from which operand cells: each link once, in the order first found, looked up by
/// either end in one sorted block rather than through a map node and a list for each cell.
class HistoryLinks {
 public:
  struct Link {
    QORCell* from;
    QORCell* to;
    std::size_t order;
  };

  void Add(QORCell* from, QORCell* to) { byTo_.push_back({from, to, byTo_.size()}); }

  /// Makes the lookups; no link is added after.
  void Index() {
    std::sort(byTo_.begin(), byTo_.end(), [](const Link& a, const Link& b) {
      return std::tie(a.to, a.from, a.order) < std::tie(b.to, b.from, b.order);
    });
    byTo_.erase(std::unique(byTo_.begin(), byTo_.end(),
                            [](const Link& a, const Link& b) { return a.to == b.to && a.from == b.from; }),
                byTo_.end());
    std::sort(byTo_.begin(), byTo_.end(),
              [](const Link& a, const Link& b) { return std::tie(a.to, a.order) < std::tie(b.to, b.order); });
    byFrom_ = byTo_;
    std::sort(byFrom_.begin(), byFrom_.end(),
              [](const Link& a, const Link& b) { return std::tie(a.from, a.order) < std::tie(b.from, b.order); });
    reported_.assign(byFrom_.size(), false);
  }

  /// The links into `to`, in the order found.
  std::span<const Link> Into(const QORCell* to) const {
    const auto first = std::partition_point(
        byTo_.begin(), byTo_.end(), [to](const Link& link) { return std::less<const QORCell*>()(link.to, to); });
    const auto last = std::partition_point(first, byTo_.end(), [to](const Link& link) { return link.to == to; });
    return {first, last};
  }
  /// The links out of `from`, in the order found.
  std::span<const Link> OutOf(const QORCell* from) const {
    const auto first = std::partition_point(byFrom_.begin(), byFrom_.end(), [from](const Link& link) {
      return std::less<const QORCell*>()(link.from, from);
    });
    const auto last =
        std::partition_point(first, byFrom_.end(), [from](const Link& link) { return link.from == from; });
    return {first, last};
  }
  /// True the first time it is asked of a cell that has links out of it.
  bool FirstReportOf(const QORCell* from) {
    const auto links = OutOf(from);
    if (links.empty()) return true;
    const auto at = static_cast<std::size_t>(links.data() - byFrom_.data());
    const bool first = !reported_[at];
    reported_[at] = true;
    return first;
  }

 private:
  std::vector<Link> byTo_, byFrom_;
  std::vector<bool> reported_;  // by the first link out of each cell in byFrom_
};

/// The operand cells that a result holds as they are, each found in the result's list of its dimension,
/// which is in order of tag. Inputs come mostly in that order too, an operand's cells listed by tag, so each is
/// found a step or two on from where the one before it was, rather than by a search of all the result's cells;
/// and the result's cells that were found are marked in place, for the walk of the result that follows. A list
/// that a cell taken out of its factory left out of order is searched whole.
///
/// Where an operation keeps a run of its operand's cells, each is the very cell at the place in its list that
/// follows the last one found: that place is looked at first, by address alone, without reading the cell, in the
/// list of the dimension the input notes for it (a cell stands in no other), or in each list where it notes none.
/// Only a cell found elsewhere or not at all is looked for by its dimension and tag, and only then is its list's
/// order checked.
class KeptCells {
 public:
  explicit KeptCells(const QORBodyData& result) : result_(result) {
    std::size_t count = 0;
    for (int dimension = 0; dimension < 4; ++dimension) {
      first_[dimension] = count;
      count += result.cells[dimension].size();
    }
    kept_.assign(count, 0);
  }

  /// Whether the result holds the input's cell, of the dimension noted for it (-1 where none is); if so, it is
  /// marked kept.
  bool Keep(const QORCell* cell, short noted) {
    if (!cell) return false;
    if (noted >= 0 && noted < 4) {
      if (AtNext(noted, cell)) return true;
    } else {
      for (short dimension = 0; dimension < 4; ++dimension)
        if (AtNext(dimension, cell)) return true;
    }
    return Search(cell);
  }
  bool IsKept(short dimension, std::size_t place) const { return kept_[first_[dimension] + place] != 0; }

 private:
  bool Search(const QORCell* cell) {
    const short dimension = cell->GetDimension();
    if (dimension < 0 || dimension > 3) return false;
    const QORListedCells& cells = result_.cells[dimension];
    if (!InOrder(dimension)) {
      const auto found =
          std::find_if(cells.begin(), cells.end(), [cell](const QORListedCell& held) { return held.Get() == cell; });
      if (found == cells.end()) return false;
      Mark(dimension, static_cast<std::size_t>(found - cells.begin()));
      return true;
    }
    const std::int32_t tag = cell->GetPersistentTag();
    std::size_t& at = next_[dimension];
    const auto tagAt = [&](std::size_t place) { return cells[place]->GetPersistentTag(); };
    constexpr std::size_t kSteps = 8;
    std::size_t steps = 0;
    if (at > 0 && tagAt(at - 1) >= tag) steps = kSteps;
    for (; steps < kSteps && at < cells.size() && tagAt(at) < tag; ++steps) ++at;
    if (steps == kSteps)
      at = static_cast<std::size_t>(
          std::partition_point(cells.begin(), cells.end(),
                               [tag](const QORListedCell& held) { return held->GetPersistentTag() < tag; }) -
          cells.begin());
    for (std::size_t place = at; place < cells.size() && tagAt(place) == tag; ++place)
      if (cells[place].Get() == cell) {
        Mark(dimension, place);
        at = place + 1;
        return true;
      }
    return false;
  }

  /// Whether the result's list of the dimension is in order of tag, checked once, when first needed.
  bool InOrder(short dimension) {
    if (inOrder_[dimension] < 0) {
      const QORListedCells& cells = result_.cells[dimension];
      inOrder_[dimension] = std::is_sorted(cells.begin(), cells.end(),
                                           [](const QORListedCell& a, const QORListedCell& b) {
                                             return a->GetPersistentTag() < b->GetPersistentTag();
                                           })
                                ? 1
                                : 0;
    }
    return inOrder_[dimension] == 1;
  }

  /// Whether the cell is the one at the place after the last found in the list of the dimension; if so, it is
  /// marked kept.
  bool AtNext(short dimension, const QORCell* cell) {
    std::size_t& at = next_[dimension];
    const QORListedCells& cells = result_.cells[dimension];
    if (at >= cells.size() || cells[at].Get() != cell) return false;
    Mark(dimension, at++);
    return true;
  }
  void Mark(short dimension, std::size_t place) { kept_[first_[dimension] + place] = 1; }

  const QORBodyData& result_;
  // A byte a cell rather than a bit: each is written once and read once, and a bit costs a shift and a mask. The
  // result's cells of each dimension have theirs in one block, from the place `first_` gives on.
  std::vector<unsigned char> kept_;
  std::size_t first_[4] = {0, 0, 0, 0};
  signed char inOrder_[4] = {-1, -1, -1, -1};  // -1 while not checked
  std::size_t next_[4] = {0, 0, 0, 0};
};

/// Reports the orders of a history into a journal, through two lists of objects that every order reuses.
class HistoryReporter {
 public:
  explicit HistoryReporter(QORRZLJournalList* journal) : journal_(journal) {}

  void Report(int type, std::span<const HistoryLinks::Link> links, bool fromEnd, QORCell* cell) {
    firsts_.clear();
    for (const HistoryLinks::Link& link : links) firsts_.push_back(fromEnd ? link.from : link.to);
    lasts_.assign(1, cell);
    journal_->Report(type, firsts_, lasts_);
  }
  void Report(int type, QORCell* parent, const std::vector<QORCell*>& images) {
    firsts_.assign(1, parent);
    lasts_.assign(images.begin(), images.end());
    journal_->Report(type, firsts_, lasts_);
  }
  void ReportDeletion(QORCell* cell) {
    firsts_.assign(1, cell);
    journal_->Report(QORRZLDeletion, firsts_, {});
  }

 private:
  QORRZLJournalList* journal_;
  std::vector<QORGeometry*> firsts_, lasts_;
};

/// Reports the history of the inputs that `forEachInput` visits, `count` of them at most: it calls its argument with
/// each input's cell, its dimension or -1, and the shape that stands for it in the computation, null for its own.
template <class ForEachInput>
void ReportHistoryOf(QORRZLJournalList* journal, std::size_t count, ForEachInput&& forEachInput, const QORBody* result,
                     const QORHistory& history) {
  const QORKernelClock::Part mapping(QORKernelClock::Work::History);
  QORGeoFactory* factory = result->GetFactory();
  auto inResult = [&](const TopoDS_Shape& shape) -> QORCell* {
    QORCell* cell = QORKernelAccess::FindCell(factory, shape);
    return cell && result->ContainsCell(cell) ? cell : nullptr;
  };

  const QORBodyData& cells = QORKernelAccess::DataOf(result);
  KeptCells keptCells(cells);
  HistoryLinks modified, generated;
  std::vector<QORGeometry*> kept;
  kept.reserve(count);
  std::vector<QORCell*> deleted;
  // What the computation made of an input its result does not keep.
  const auto follow = [&](QORCell* input, const TopoDS_Shape& shape) {
    bool hasImage = false;
    if (history.modified)
      for (const TopoDS_Shape& image : history.modified(shape))
        if (QORCell* cell = inResult(image); cell && cell->GetDimension() == input->GetDimension()) {
          if (cell == input) continue;
          modified.Add(input, cell);
          hasImage = true;
        }
    if (history.generated)
      for (const TopoDS_Shape& image : history.generated(shape))
        if (QORCell* cell = inResult(image)) {
          generated.Add(input, cell);
          hasImage = true;
        }
    if (!hasImage) deleted.push_back(input);
  };
  forEachInput([&](QORCell* cell, short dimension, const TopoDS_Shape* shape) {
    if (keptCells.Keep(cell, dimension))
      kept.push_back(cell);
    else
      follow(cell, shape ? *shape : QORKernelAccess::ShapeOf(cell));
  });
  modified.Index();
  generated.Index();

  // The result's domains hold every cell it keeps, and go on doing so if the result goes before the journal. A
  // result has a domain or a few, listed on the stack rather than in a block of the heap for each operation.
  constexpr std::size_t kFewDomains = 8;
  std::array<QORBaseUnknown*, kFewDomains> few;
  std::vector<QORBaseUnknown*> many;
  const std::size_t domains = cells.domains.size();
  if (domains > kFewDomains) many.resize(domains);
  QORBaseUnknown** holders = domains > kFewDomains ? many.data() : few.data();
  for (std::size_t at = 0; at < domains; ++at) holders[at] = cells.domains[at].Get();
  journal->ReportKeepings(kept, std::span<QORBaseUnknown* const>(holders, domains));
  HistoryReporter reporter(journal);
  // Faces first, as the naming reads them, then edges, vertices and volumes.
  std::vector<QORCell*> images;
  for (short dimension : {2, 1, 0, 3}) {
    const QORListedCells& ofDimension = cells.cells[dimension];
    for (std::size_t place = 0; place < ofDimension.size(); ++place) {
      QORCell* cell = ofDimension[place].Get();
      if (keptCells.IsKept(dimension, place)) continue;
      const auto parents = modified.Into(cell);
      if (parents.empty()) {
        reporter.Report(QORRZLCreation, generated.Into(cell), true, cell);
        continue;
      }
      if (parents.size() > 1) {
        reporter.Report(QORRZLAbsorption, parents, true, cell);
        continue;
      }
      // One parent: one order for all its images of this dimension that come from it alone.
      QORCell* parent = parents.front().from;
      const auto imagesOfParent = modified.OutOf(parent);
      if (!modified.FirstReportOf(parent) && imagesOfParent.size() > 1) continue;
      images.clear();
      for (const HistoryLinks::Link& link : imagesOfParent)
        if (link.to->GetDimension() == dimension && modified.Into(link.to).size() == 1) images.push_back(link.to);
      std::sort(images.begin(), images.end(),
                [](QORCell* a, QORCell* b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
      reporter.Report(images.size() > 1 ? QORRZLSubdivision : QORRZLModification, parent, images);
    }
  }
  for (QORCell* cell : deleted) reporter.ReportDeletion(cell);
}

}  // namespace

void QORReportHistory(QORRZLJournalList* journal, const std::vector<QORHistoryInput>& inputs, const QORBody* result,
                      const QORHistory& history) {
  if (!journal || !result) return;
  ReportHistoryOf(
      journal, inputs.size(),
      [&](auto&& visit) {
        for (const QORHistoryInput& input : inputs)
          visit(input.cell, input.dimension, input.shape.IsNull() ? nullptr : &input.shape);
      },
      result, history);
}

void QORReportHistoryOfOperands(QORRZLJournalList* journal, std::initializer_list<const QORBody*> operands,
                                const QORBody* result, const QORHistory& history) {
  if (!journal || !result) return;
  ReportHistoryOf(
      journal, CellsOf(operands),
      [&](auto&& visit) {
        ForEachOperandCell(operands, [&](QORCell* cell, short dimension) { visit(cell, dimension, nullptr); });
      },
      result, history);
}
