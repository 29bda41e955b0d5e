#pragma once
// What a fast run of a feature's update needs: instead of running its operation again from the start, the
// update replays the operation's journal on the inputs that changed. The feature's report gives the pairs of
// bodies (the input it took last time, the one it takes now) and the journal of its last operation with its
// result; or says in a message why no fast run can be made.

#include <memory>
#include <utility>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Runtime/QORString.h"

class QORFastRunData {
 public:
  /// `wanted` 0 asks for no fast run.
  explicit QORFastRunData(int wanted = 1) : wanted_(wanted) {}
  QORFastRunData(const QORFastRunData&) = delete;
  QORFastRunData& operator=(const QORFastRunData&) = delete;

  /// 0 when no fast run is wanted.
  int IsActive() const { return wanted_; }
  /// Why the data were refused; the last message given wins.
  void SetMessage(const QORString& message) { message_ = message; }
  const QORString& GetMessage() const { return message_; }
  /// One input of the operation: the body it takes now and the one it took last time.
  void AddBodies(QORBody* current, QORBody* previous);
  int GetNbBodies() const { return static_cast<int>(bodies_.size()); }
  /// The pair at `position` (from 1).
  std::pair<QORBody*, QORBody*> GetBodies(int position) const;
  /// The result of the last operation and its journal, copied (the caller keeps its own); `complete` 1 when
  /// the journal has been completed with the cells kept.
  void SetJournal(QORBody* previous, const QORRZLJournalList* journal, int complete);
  QORBody* GetPreviousResult() const { return previous_.Get(); }
  QORRZLJournalList* GetJournal() const { return journal_.get(); }
  int IsJournalComplete() const { return complete_; }

 private:
  int wanted_;
  QORString message_;
  std::vector<std::pair<QORHandle<QORBody>, QORHandle<QORBody>>> bodies_;
  QORHandle<QORBody> previous_;
  std::unique_ptr<QORRZLJournalList> journal_;
  int complete_ = 0;
};
