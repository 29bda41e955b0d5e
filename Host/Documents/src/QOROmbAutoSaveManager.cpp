// Activation and deactivation of the automatic save.

#include "Host/Documents/QOROmbAutoSaveManager.h"

namespace {
bool& Active() {
  static bool active = true;
  return active;
}
}  // namespace

HRESULT QOROmbAutoSaveManager::DesactivateAutoSave(QORUnicodeString& message, int) {
  message = QORUnicodeString();
  if (!Active()) return S_OK;
  Active() = false;
  message = QORUnicodeString(L"Automatic save is switched off.");
  return S_OK;
}

HRESULT QOROmbAutoSaveManager::ActivateAutoSave() {
  Active() = true;
  return S_OK;
}

bool QOROmbAutoSaveManager::IsAutoSaveActive() { return Active(); }
