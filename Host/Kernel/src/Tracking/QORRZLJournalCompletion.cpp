// Journal completion: adds to a replayed operation's journal the cells it kept unchanged.

#include "Host/Kernel/QORRZLJournalCompletion.h"

#include <unordered_set>
#include <vector>

#include "Host/Kernel/QORCell.h"

QORRZLJournalCompletion::QORRZLJournalCompletion(const QORListPtrQORBody& inputs, QORBody* result,
                                                 QORRZLJournalList* journal, QORSoftwareConfiguration* configuration)
    : inputs_(inputs), result_(result), journal_(journal), configuration_(configuration) {}

bool QORRZLJournalCompletion::IsReplaced(const QORCell* cell) const {
  for (QORBody* replaced : replaced_)
    if (replaced && replaced->ContainsCell(cell)) return true;
  return false;
}

int QORRZLJournalCompletion::Run() {
  if (!result_ || !journal_) return 0;
  // Every object an active order names, as what it came from or what it became.
  std::unordered_set<const QORGeometry*> mentioned;
  journal_->ForEachItem([&](const QORRZLJournalItem* item) {
    for (const QORGeometry_var& object : item->FirstObjects()) mentioned.insert(object.Get());
    for (const QORGeometry_var& object : item->LastObjects()) mentioned.insert(object.Get());
  });
  std::vector<QORGeometry*> kept;
  for (QORBody* input : inputs_) {
    if (!input || replaced_.Locate(input)) continue;
    for (QORCell* cell : input->GetAllCells())
      if (result_->ContainsCell(cell) && !IsReplaced(cell) && mentioned.insert(cell).second) kept.push_back(cell);
  }
  // The result's domains hold every cell it shares, for as long as the journal holds them.
  std::vector<QORBaseUnknown*> holders;
  for (QORDomain* domain : result_->GetDomains()) holders.push_back(domain);
  journal_->ReportKeepings(kept, holders);
  return static_cast<int>(kept.size());
}

std::unique_ptr<QORRZLJournalCompletion> QORCreateRZLJournalCompletion(const QORListPtrQORBody& inputs, QORBody* result,
                                                                       QORRZLJournalList* journal,
                                                                       QORSoftwareConfiguration* configuration) {
  if (!result || !journal) return nullptr;
  return std::make_unique<QORRZLJournalCompletion>(inputs, result, journal, configuration);
}
