// The registry of traced source files.

#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"

#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"
#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"

// Keeps the process-wide list of file tables and owns the tables and facades given to Keep.
// Register only records a pointer in a fixed array and takes no ownership.
QORMfTracerFileTable& QORMfTracerFileTable::Get() {
  // Never destroyed: the coverage report runs at exit, after static objects may have gone.
  static auto* table = new QORMfTracerFileTable;
  return *table;
}

// Past the capacity the file is still returned for use, but At cannot reach it. Duplicates are not
// looked for, so registering a file twice takes two entries.
QORMfTracerRootTable* QORMfTracerFileTable::Register(QORMfTracerRootTable* file) {
  if (count_ >= kCapacity) {
    QORMfTrace::trace << "***ERROR*** file table overflow " << QORMfTraceManip::endl;
    return file;
  }
  entries_[count_++] = file;
  return file;
}

QORMfTracerRootTable* QORMfTracerFileTable::At(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return entries_[index];
}

QORMfTracerRootTable* QORMfTracerFileTable::Keep(std::unique_ptr<QORMfTracerRootTable> file) {
  files_.push_back(std::move(file));
  return files_.back().get();
}

QORMfTracerMethodFacadeBase* QORMfTracerFileTable::Keep(std::unique_ptr<QORMfTracerMethodFacadeBase> facade) {
  facades_.push_back(std::move(facade));
  return facades_.back().get();
}
