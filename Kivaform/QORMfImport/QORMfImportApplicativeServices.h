#pragma once
// The applicative identifiers that callers store on imports: an import marked with one gives what it points
// at, and lets its link be broken, only to a caller that presents the same identifier.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORGuid.h"

class QORMfImportApplicativeServices {
 public:
  QORMfImportApplicativeServices() = delete;

  /// Stores the identifier on the import's input, or on the object itself when it has none.
  static void StoreApplId(const QORISpecObject_var& import, const GUID& identifier);
  /// 1 when the object carries no identifier or carries this one; 0 otherwise, and for an object that
  /// keeps no properties.
  static int CheckApplId(const QORISpecObject_var& import, const GUID& identifier);
  /// Marks an import or an input as made by the modeler itself.
  static void FlagInternal(const QORISpecObject_var& object);
};
