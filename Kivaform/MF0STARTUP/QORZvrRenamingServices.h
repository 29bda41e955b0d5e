#pragma once
// Renames features by the part's renaming rules.

#include "Host/Features/QORISpecObject.h"

class QORZvrRenamingServices {
 public:
  /// Renames the feature when the part's rules propose a name; `newName` receives it.
  static HRESULT CheckAndChangeFeatureName(const QORISpecObject_var& feature, QORUnicodeString& newName);
};
