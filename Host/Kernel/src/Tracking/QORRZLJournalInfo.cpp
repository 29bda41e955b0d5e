// The information attached to a journal order, and the merge information derived from it.

#include "Host/Kernel/QORRZLJournalInfo.h"
#include "Host/Runtime/QORMetaClass.h"

#include "Host/Kernel/QORReportMergeInfo.h"

// Gives journal orders a numbered information that can be copied, and a merged one that joins two
// others, which may be merges themselves.
QOR_REGISTER(QORRZLJournalInfo);
QOR_REGISTER(QORReportMergeInfo).Base("QORRZLJournalInfo");

QORRZLJournalInfo_var QORRZLJournalInfo::Copy() const { return QORMake<QORRZLJournalInfo>(number_); }

// Answers to the number of its first side, or to 0 when there is none.
QORReportMergeInfo::QORReportMergeInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second)
    : QORRZLJournalInfo(first ? first->GetNumber() : 0), first_(first), second_(second) {}

QORReportMergeInfo_var QORReportMergeInfo::MergeInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second) {
  return QORMake<QORReportMergeInfo>(first, second);
}

// Copies each side through its own Copy, so the new merge shares neither with this one; a null
// side stays null.
QORRZLJournalInfo_var QORReportMergeInfo::Copy() const {
  return QORMake<QORReportMergeInfo>(first_ ? first_->Copy().Get() : nullptr,
                                     second_ ? second_->Copy().Get() : nullptr);
}
