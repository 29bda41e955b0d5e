#pragma once
// The context of a kernel operator: the software configuration it runs with and the journal it reports
// into (none: the operator reports nothing). The top data owns neither.

class QORSoftwareConfiguration;
class QORRZLJournalList;

class QORTopData {
 public:
  explicit QORTopData(QORSoftwareConfiguration* configuration = nullptr, QORRZLJournalList* journal = nullptr)
      : configuration_(configuration), journal_(journal) {}

  QORSoftwareConfiguration* GetSoftwareConfiguration() const { return configuration_; }
  QORRZLJournalList* GetJournal() const { return journal_; }
  void SetJournal(QORRZLJournalList* journal) { journal_ = journal; }
  void SetSoftwareConfiguration(QORSoftwareConfiguration* configuration) { configuration_ = configuration; }

 private:
  QORSoftwareConfiguration* configuration_;
  QORRZLJournalList* journal_;
};
