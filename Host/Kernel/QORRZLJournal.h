#pragma once
// A node of a topological journal: an order (QORRZLJournalItem) or a sub-journal (QORRZLJournalList).

class QORRZLJournalItem;
class QORRZLJournalList;

class QORRZLJournal {
 public:
  virtual ~QORRZLJournal() = default;
  QORRZLJournal(const QORRZLJournal&) = delete;
  QORRZLJournal& operator=(const QORRZLJournal&) = delete;

  /// The node as an order, or null.
  virtual QORRZLJournalItem* CastToReportItem() { return nullptr; }
  /// The node as a sub-journal, or null.
  virtual QORRZLJournalList* CastToReportList() { return nullptr; }

 protected:
  QORRZLJournal() = default;
};
