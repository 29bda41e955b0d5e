#pragma once
// Makes import features: associative copies, in a part, of a feature of another part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMechanicalImportFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportFactory);

 public:
  /// Imports the feature at `source`, as the interface of the name `typeName`, into the part at `target`,
  /// linked to its source when the settings allow it; the import (an existing one that brings in the same
  /// element, or a new one), or null when none was made. `created`, when given, receives 1 for a new import.
  virtual QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName,
                                          const QORPathElement* target, int* created) = 0;
  /// As CreateImport, the new feature keeping no link with its source.
  virtual QORISpecObject_var CreateImportWithoutLink(const QORPathElement* source, const char* typeName,
                                                     const QORPathElement* target, int* created) = 0;
};
using QORIMechanicalImportFactory_var = QORHandle<QORIMechanicalImportFactory>;

/// The results a feature exports to other parts (the solids of a body).
class QORIMechanicalExport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalExport);

 public:
  /// Appends the elements that imports of other parts may take from the object; S_OK.
  virtual HRESULT ListExportedElements(QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIMechanicalExport_var = QORHandle<QORIMechanicalExport>;

/// What a selected object does itself when it is imported into another part as a whole (a body, a set).
class QORISpecImport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecImport);

 public:
  /// Fails, or raises, when the object at `source` may not be imported into the part at `destination`.
  virtual HRESULT CheckImport(const QORPathElement* source, const QORPathElement* destination,
                              const char* interfaceName, int linkMode, QORUnicodeString& message) = 0;
  /// The transformation that places the source in the destination.
  virtual HRESULT GetImportPosition(const QORPathElement* source, const QORPathElement* destination,
                                    QORMathTransformation& transformation) = 0;
  /// The body the import would show, placed in the destination; null when none.
  virtual QORBody_var GetImportedBody(const QORPathElement* source, const QORPathElement* destination) = 0;
  /// The element made in the destination's part, or null with the reason in `message`; `created`, when
  /// given, receives 1 for a new element.
  virtual QORBaseUnknown_var Import(const QORPathElement* source, const QORPathElement* destination,
                                    const char* interfaceName, int linkMode, QORUnicodeString& message,
                                    int* created) = 0;
};
using QORISpecImport_var = QORHandle<QORISpecImport>;
