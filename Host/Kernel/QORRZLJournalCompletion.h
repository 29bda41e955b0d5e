#pragma once
// The completion of a journal: an operation that is replayed on new inputs reports only what it changed, so
// the cells that its result still shares with the inputs that stayed as they were are reported kept, unless
// the journal already says what became of them. The inputs that were replaced are left out.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"

class QORSoftwareConfiguration;

class QORRZLJournalCompletion {
 public:
  /// Completes `journal`, the journal of the operation that made `result` from `inputs`.
  QORRZLJournalCompletion(const QORListPtrQORBody& inputs, QORBody* result, QORRZLJournalList* journal,
                          QORSoftwareConfiguration* configuration);
  /// The inputs that were replaced since: their cells are not reported kept, even when a remaining input
  /// shares them.
  void SetReplacedInputs(const QORListPtrQORBody& replaced) { replaced_ = replaced; }
  /// Reports kept every cell of a remaining input that the result holds and the journal does not mention;
  /// answers how many it reported.
  int Run();
  QORSoftwareConfiguration* GetConfiguration() const { return configuration_; }

 private:
  bool IsReplaced(const QORCell* cell) const;
  QORListPtrQORBody inputs_;
  QORListPtrQORBody replaced_;
  QORBody* result_;
  QORRZLJournalList* journal_;
  QORSoftwareConfiguration* configuration_;
};

/// A new completion; null without result or journal.
std::unique_ptr<QORRZLJournalCompletion> QORCreateRZLJournalCompletion(const QORListPtrQORBody& inputs, QORBody* result,
                                                                       QORRZLJournalList* journal,
                                                                       QORSoftwareConfiguration* configuration);
