// The record of an interactive session: opening it and its software record level.

#include "Host/Frame/QORRecord.h"

std::unique_ptr<QORRecord>& QORRecord::Main() {
  static std::unique_ptr<QORRecord> main;
  return main;
}

QORRecord* QORRecord::GetMain() { return Main().get(); }

QORRecord& QORRecord::Open(int replay) {
  Main().reset(new QORRecord(replay));
  return *Main();
}

void QORRecord::Close() { Main().reset(); }

int QORRecord::GetSoftwareRecordLevel(const char* name, int unrecorded) const {
  const auto found = levels_.find(name ? name : "");
  return found == levels_.end() ? unrecorded : found->second;
}

void QORRecord::SetSoftwareRecordLevel(const char* name, int level) {
  if (name) levels_[name] = level;
}
