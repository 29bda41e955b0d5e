#pragma once
// The import's naming code takes cells as objects and hands them to the kernel's duplication as its cells.

#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORList.h"

inline QORListPtrQORCell QORMfImportAsCells(const QORListValQORBaseUnknown_var& objects) {
  QORListPtrQORCell cells;
  for (const QORBaseUnknown_var& object : objects) cells.Append(As<QORCell>(object).Get());
  return cells;
}
