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
  /// Whether the node is a sub-journal rather than an order, read in place: a journal's walks ask it of every
  /// node, thousands of orders for a cut on a large body, where the casts cost a call each.
  bool IsReportList() const { return isList_; }

 protected:
  explicit QORRZLJournal(bool isList = false) : isList_(isList) {}

 private:
  bool isList_;
};
