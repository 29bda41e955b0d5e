// Journals of domains, computed from the journal of cells of an operation.

#include "Host/Kernel/QORPGMTopJournalTools.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

struct InputDomain {
  QORDomain* domain;
  bool used = false;
};

std::vector<InputDomain> DomainsOf(const QORListPtrQORBody& inputs) {
  std::vector<InputDomain> domains;
  for (const QORBody* body : inputs) {
    if (!body) continue;
    for (QORDomain* domain : body->GetDomains())
      if (std::none_of(domains.begin(), domains.end(),
                       [&](const InputDomain& known) { return known.domain == domain; }))
        domains.push_back({domain});
  }
  return domains;
}

/// What each object comes from through a journal's active orders, as FindFirsts follows them: the objects an order
/// came from, for each object it made; an object is not its own parent. Read once for every domain of a result.
class Parents {
 public:
  explicit Parents(const QORRZLJournalList& journal) {
    journal.ForEachItem([&](const QORRZLJournalItem* item) {
      const auto firsts = item->FirstObjects();
      for (const QORGeometry_var& last : item->LastObjects())
        for (const QORGeometry_var& first : firsts)
          if (first.Get() != last.Get()) links_.push_back({last.Get(), first.Get()});
    });
    std::sort(links_.begin(), links_.end());
  }

  /// Calls `visit` once with each of `objects` and each of their ancestors.
  template <class Visit>
  void ForEachAncestorOrSelf(const std::vector<const QORGeometry*>& objects, Visit&& visit) const {
    std::unordered_set<const QORGeometry*> met(objects.begin(), objects.end());
    std::vector<const QORGeometry*> frontier(met.begin(), met.end());
    while (!frontier.empty()) {
      const QORGeometry* object = frontier.back();
      frontier.pop_back();
      visit(object);
      for (auto link = std::lower_bound(links_.begin(), links_.end(), Link{object, nullptr});
           link != links_.end() && link->first == object; ++link)
        if (met.insert(link->second).second) frontier.push_back(link->second);
    }
  }

 private:
  using Link = std::pair<const QORGeometry*, const QORGeometry*>;  // from what was made to what it came from
  std::vector<Link> links_;
};

/// The input domains that hold a cell of `domain` or an ancestor of one, in input order; each marked as used.
QORListPtrQORGeometry ParentDomains(const QORDomain* domain, const Parents& parents, std::vector<InputDomain>& inputs) {
  std::vector<bool> parent(inputs.size(), false);
  std::vector<const QORGeometry*> cells;
  for (QORCell* cell : domain->GetCells()) cells.push_back(cell);
  // A cell that the result shares with an input is its own ancestor.
  parents.ForEachAncestorOrSelf(cells, [&](const QORGeometry* ancestor) {
    const auto* ancestorCell = CellOf(ancestor);
    if (!ancestorCell) return;
    for (std::size_t index = 0; index < inputs.size(); ++index)
      if (!parent[index] && inputs[index].domain->ContainsCell(ancestorCell)) parent[index] = true;
  });
  QORListPtrQORGeometry found;
  for (std::size_t index = 0; index < inputs.size(); ++index)
    if (parent[index]) {
      found.Append(inputs[index].domain);
      inputs[index].used = true;
    }
  return found;
}

}  // namespace

int QORPGMTopJournalTools::ComputeJournalOfDomains(const QORListPtrQORBody& inputs, const QORBody* result,
                                                   const QORRZLJournalList* cells,
                                                   std::unique_ptr<QORRZLJournalList>& domains,
                                                   QORSoftwareConfiguration* configuration) {
  domains.reset();
  if (!result || !cells) return 1;
  std::vector<InputDomain> known = DomainsOf(inputs);
  const Parents parents(*cells);
  auto journal = std::make_unique<QORRZLJournalList>(configuration);
  for (QORDomain* domain : result->GetDomains()) {
    auto kept =
        std::find_if(known.begin(), known.end(), [&](const InputDomain& input) { return input.domain == domain; });
    if (kept != known.end()) {
      kept->used = true;
      journal->ReportKeeping(domain);
      continue;
    }
    QORListPtrQORGeometry created;
    created.Append(domain);
    journal->Report(QORRZLCreation, ParentDomains(domain, parents, known), created);
  }
  for (const InputDomain& input : known)
    if (!input.used) {
      QORListPtrQORGeometry deleted;
      deleted.Append(input.domain);
      journal->ReportDeletion(deleted);
    }
  domains = std::move(journal);
  return 0;
}
