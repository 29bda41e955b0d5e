#pragma once
// The import of a whole body or geometrical set of another part: the tool answers for itself. It refuses
// imports that would loop between parts, asks the destination part's import factory for the position and
// the new tool, and finishes what the factory made: its children, the documents saved together, its
// properties.
//
// An extension of the late types "MechanicalTool" and "HybridBody"; it keeps no data of its own.

#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfSpecImportMechanicalTool : public QORISpecImport {
  QOR_CLASS(QORMfSpecImportMechanicalTool);

 public:
  /// S_OK when the tool may be imported; E_FAIL for a missing path or a tool that exports nothing. Raises
  /// QORMfErrSelfExternalizeImport into its own part, QORMfErrSelfDescendingImport into a part it imports
  /// from, however indirectly. The interface name, link mode and message play no part.
  HRESULT CheckImport(const QORPathElement* source, const QORPathElement* destination, const char* interfaceName,
                      int linkMode, QORUnicodeString& message) override;
  /// S_OK with the transformation untouched when the destination holds no feature.
  HRESULT GetImportPosition(const QORPathElement* source, const QORPathElement* destination,
                            QORMathTransformation& transformation) override;
  /// The result of the tool's first exported element, copied and placed in the destination part.
  QORBody_var GetImportedBody(const QORPathElement* source, const QORPathElement* destination) override;
  /// The new tool of the destination part; the interface name and message play no part.
  QORBaseUnknown_var Import(const QORPathElement* source, const QORPathElement* destination, const char* interfaceName,
                            int linkMode, QORUnicodeString& message, int* created) override;
};
