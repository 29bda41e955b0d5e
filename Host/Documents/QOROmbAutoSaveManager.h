#pragma once
// The automatic save of the object-modeler base, which saves the open documents at intervals while it is on.
// It starts on; whoever needs the documents left alone switches it off and tells the user.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

class QOROmbAutoSaveManager {
 public:
  QOROmbAutoSaveManager() = delete;

  /// Switches the automatic save off. `message` receives the text that tells the user so, and stays empty
  /// when it was off already. `reserved` is 0.
  static HRESULT DesactivateAutoSave(QORUnicodeString& message, int reserved);
  /// Switches the automatic save on again.
  static HRESULT ActivateAutoSave();
  static bool IsAutoSaveActive();
};
