// The lookup of the traced source files.

#include "Kivaform/Diagnostics/QORMfTracerClassFacade.h"

#include <memory>

#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"

// Reaches the tables of traced files by index or by name. LocateFile searches the registered
// tables in order and registers a new one if the name is not found.
QORMfTracerRootTable* QORMfTracerClassFacade::GetLoadedFileAt(int index) {
  return QORMfTracerFileTable::Get().At(index);
}

int QORMfTracerClassFacade::GetNumberOfLoadedFiles() { return QORMfTracerFileTable::Get().Count(); }

QORMfTracerRootTable* QORMfTracerClassFacade::LocateFile(const char* name, const char* prefix) {
  auto& files = QORMfTracerFileTable::Get();
  // A null name is searched as an empty text, since a string_view must not be built from null.
  const std::string_view wanted = name ? name : "";
  // Only the name is compared: for a file already known, the prefix passed in has no effect.
  for (int index = 0; index < files.Count(); ++index)
    if (files.At(index)->GetName() == wanted) return files.At(index);
  return files.Register(files.Keep(std::make_unique<QORMfTracerRootTable>(name, prefix)));
}

QORMfTracerRootTable* QORMfTracerClassFacade::LocateFile(const char* name) { return LocateFile(name, nullptr); }
