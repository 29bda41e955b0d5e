// Journal completion: adds to a replayed operation's journal the cells it kept unchanged.

#include "Host/Kernel/QORRZLJournalCompletion.h"

#include <unordered_set>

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
  for (const QORRZLJournalItem* item : journal_->GetItems()) {
    for (QORGeometry* object : item->GetFirstObjs()) mentioned.insert(object);
    for (QORGeometry* object : item->GetLastObjs()) mentioned.insert(object);
  }
  int reported = 0;
  for (QORBody* input : inputs_) {
    if (!input || replaced_.Locate(input)) continue;
    for (QORCell* cell : input->GetAllCells()) {
      if (!result_->ContainsCell(cell) || IsReplaced(cell) || mentioned.count(cell)) continue;
      journal_->ReportKeeping(cell);
      mentioned.insert(cell);
      ++reported;
    }
  }
  return reported;
}

std::unique_ptr<QORRZLJournalCompletion> QORCreateRZLJournalCompletion(const QORListPtrQORBody& inputs, QORBody* result,
                                                                       QORRZLJournalList* journal,
                                                                       QORSoftwareConfiguration* configuration) {
  if (!result || !journal) return nullptr;
  return std::make_unique<QORRZLJournalCompletion>(inputs, result, journal, configuration);
}
