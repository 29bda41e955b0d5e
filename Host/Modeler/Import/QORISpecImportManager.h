#pragma once
// A part's manager of imported specifications: whether a selection made in another part must be imported
// into the part of a destination, the checks of a planned import and of a selection made in the part itself,
// and the import itself.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORISpecImportManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecImportManager);

 public:
  /// 1 when the selection must be imported into the part of the destination.
  virtual int IsImportable(const QORPathElement* selection, const QORPathElement* destination) = 0;
  /// Puts the product of the selection in the work mode.
  virtual HRESULT SetSelectionWorkMode(const QORPathElement* selection, const QORUnicodeString& mode) = 0;
  /// Fails, with a message, when no import can be made for the selection.
  virtual HRESULT CheckImport(const QORPathElement* selection, const QORPathElement* destination,
                              const char* interfaceName, int linkMode, QORUnicodeString& message) = 0;
  /// The transformation that would place the import of the selection in the destination.
  virtual HRESULT GetImportPosition(const QORPathElement* selection, const QORPathElement* destination,
                                    QORMathTransformation& transformation) = 0;
  /// The body the import of the selection would show, or null.
  virtual QORBaseUnknown_var GetImportedBody(const QORPathElement* selection, const QORPathElement* destination) = 0;
  /// The path of the new element in the destination's part, or null.
  virtual QORPathElement_var ImportSelection(const QORPathElement* selection, const QORPathElement* destination,
                                             const char* interfaceName, int linkMode, QORUnicodeString& message,
                                             int* created) = 0;
  /// 0 when both paths designate the same selection, 1 otherwise.
  virtual int CompareSelectionPaths(const QORPathElement* first, const QORPathElement* second) = 0;
  /// 0 when a selection made in the destination's own part may be used at the destination's place, with
  /// `result` the path to use; 1 when it is refused, with a message; E_FAIL on failure.
  virtual HRESULT CheckSelectionInPart(QORPathElement* selection, const char* interfaceName, void* unused,
                                       const QORPathElement* destination, QORPathElement_var& result,
                                       QORUnicodeString& message) = 0;
  /// Cuts the path below the feature that offers the interface, as the publication settings allow.
  virtual HRESULT TrimSelectionPath(QORPathElement* path, const char* interfaceName) = 0;
  virtual HRESULT TrimSelectionPath(QORPathElement* path, const char* interfaceName, int publicationMode) = 0;
};
using QORISpecImportManager_var = QORHandle<QORISpecImportManager>;
