#pragma once
// The two forms in which the import's naming code hands cells around: as objects, and as the kernel's cells.

#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORList.h"

inline QORListPtrQORCell QORMfImportAsCells(const QORListValQORBaseUnknown_var& objects) {
  QORListPtrQORCell cells;
  for (const QORBaseUnknown_var& object : objects) cells.Append(As<QORCell>(object).Get());
  return cells;
}

inline QORListValQORBaseUnknown_var QORMfImportAsObjects(const QORListPtrQORCell& cells) {
  QORListValQORBaseUnknown_var objects;
  for (QORCell* cell : cells) objects.Append(QORBaseUnknown_var(cell));
  return objects;
}
