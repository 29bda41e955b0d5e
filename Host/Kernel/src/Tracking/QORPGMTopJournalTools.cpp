// Journals of domains, computed from the journal of cells of an operation.

#include "Host/Kernel/QORPGMTopJournalTools.h"

#include <algorithm>
#include <memory>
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

/// The input domains that hold an ancestor of a cell of `domain`, in input order; each marked as used.
QORListPtrQORGeometry ParentDomains(const QORDomain* domain, const QORRZLJournalList& cells,
                                    std::vector<InputDomain>& inputs) {
  std::vector<bool> parent(inputs.size(), false);
  for (QORCell* cell : domain->GetCells()) {
    // A cell that the result shares with an input is its own ancestor.
    QORListPtrQORGeometry ancestors;
    cells.FindFirsts(cell, ancestors, QORRZLJournalRequest::All);
    ancestors.Append(cell);
    for (QORGeometry* ancestor : ancestors) {
      const auto* ancestorCell = CellOf(ancestor);
      if (!ancestorCell) continue;
      for (std::size_t index = 0; index < inputs.size(); ++index)
        if (!parent[index] && inputs[index].domain->ContainsCell(ancestorCell)) parent[index] = true;
    }
  }
  QORListPtrQORGeometry parents;
  for (std::size_t index = 0; index < inputs.size(); ++index)
    if (parent[index]) {
      parents.Append(inputs[index].domain);
      inputs[index].used = true;
    }
  return parents;
}

}  // namespace

int QORPGMTopJournalTools::ComputeJournalOfDomains(const QORListPtrQORBody& inputs, const QORBody* result,
                                                   const QORRZLJournalList* cells,
                                                   std::unique_ptr<QORRZLJournalList>& domains,
                                                   QORSoftwareConfiguration* configuration) {
  domains.reset();
  if (!result || !cells) return 1;
  std::vector<InputDomain> known = DomainsOf(inputs);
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
    journal->Report(QORRZLCreation, ParentDomains(domain, *cells, known), created);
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
