#pragma once
// The applicative identifiers that callers store on imports.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORGuid.h"

class QORMfImportApplicativeServices {
 public:
  QORMfImportApplicativeServices() = delete;

  /// Stores the identifier in the import's properties.
  static HRESULT StoreApplId(const QORISpecObject_var& import, const GUID& identifier);
  /// Marks an import or an input as made by the modeler itself.
  static void FlagInternal(const QORISpecObject_var& object);
};
