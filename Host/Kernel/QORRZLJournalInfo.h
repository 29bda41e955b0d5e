#pragma once
// An information attached to a journal order: one signed number that the naming reads as the role of the
// order's result cells. Counted, so that an order may hold it while a caller reads it.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORRZLJournalInfo : public QORBaseUnknown {
  QOR_CLASS(QORRZLJournalInfo);

 public:
  explicit QORRZLJournalInfo(std::int32_t number = 0) : number_(number) {}
  std::int32_t GetNumber() const { return number_; }
  void SetNumber(std::int32_t number) { number_ = number; }
  /// A new information of the same kind and content.
  virtual QORHandle<QORRZLJournalInfo> Copy() const;

 private:
  std::int32_t number_;
};
using QORRZLJournalInfo_var = QORHandle<QORRZLJournalInfo>;

/// A copy of the information, for another journal order to hold; empty for none.
inline QORRZLJournalInfo_var CopyOf(const QORRZLJournalInfo* info) {
  return info ? info->Copy() : QORRZLJournalInfo_var();
}
