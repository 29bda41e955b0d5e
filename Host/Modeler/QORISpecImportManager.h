#pragma once
// A part's manager of imported specifications: whether a selection made in another part must be imported
// into the part of a destination, and the import itself.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORISpecImportManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecImportManager);

 public:
  /// 1 when the selection must be imported into the part of the destination.
  virtual int IsImportable(const QORPathElement* selection, const QORPathElement* destination) = 0;
  /// Fails, with a message, when no import can be made for the selection.
  virtual HRESULT CheckImport(const QORPathElement* selection, const QORPathElement* destination,
                              const char* interfaceName, int linkMode, QORUnicodeString& message) = 0;
  /// The path of the new element in the destination's part, or null.
  virtual QORPathElement_var ImportSelection(const QORPathElement* selection, const QORPathElement* destination,
                                             const char* interfaceName, int linkMode, QORUnicodeString& message,
                                             int* created) = 0;
};
using QORISpecImportManager_var = QORHandle<QORISpecImportManager>;
