#pragma once
// An information made of two others, as when an order carries two roles at once. Its own number is the
// first member's.

#include "Host/Kernel/QORRZLJournalInfo.h"

class QORReportMergeInfo : public QORRZLJournalInfo {
  QOR_CLASS(QORReportMergeInfo);

 public:
  QORReportMergeInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second);
  /// A new merge of the two informations.
  static QORHandle<QORReportMergeInfo> MergeInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second);

  QORRZLJournalInfo* GetFirst() const { return first_.Get(); }
  QORRZLJournalInfo* GetSecond() const { return second_.Get(); }
  QORRZLJournalInfo_var Copy() const override;

 private:
  QORRZLJournalInfo_var first_;
  QORRZLJournalInfo_var second_;
};
using QORReportMergeInfo_var = QORHandle<QORReportMergeInfo>;
