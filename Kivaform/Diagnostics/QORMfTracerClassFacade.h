#pragma once
// The facade of a traced source file, and the lookup of the files the tracer has loaded.

#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfTracerFacade.h"

class QORMfTracerRootTable;

/// A traced source file as the tools see it: its path, its trace points, and the registry of loaded files.
class QORMfTracerClassFacade : public QORMfTracerFacade {
 public:
  virtual QORString GetPath() = 0;
  virtual QORString GetLabel() = 0;
  virtual int GetNumberOfMethods() = 0;
  /// The current facade of trace point `index` (0-based), or null out of range.
  virtual QORMfTracerFacade* GetMethodAt(int index) = 0;

  /// The registered file `index` (0-based, in registration order), or null.
  static QORMfTracerRootTable* GetLoadedFileAt(int index);
  static int GetNumberOfLoadedFiles();
  /// The first registered file whose short name is `name`; otherwise a new file table for the source file
  /// `name` (read now), registered.
  static QORMfTracerRootTable* LocateFile(const char* name, const char* prefix);
  static QORMfTracerRootTable* LocateFile(const char* name);
};
