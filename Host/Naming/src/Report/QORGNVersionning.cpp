// The generic-naming level is one modification of the software configuration, known to the running
// software at its best level from load on.

#include "Host/Naming/QORGNVersionning.h"

namespace {

[[maybe_unused]] const bool kRegisteredAtLoad =
    (QORSoftwareConfiguration::RegisterModification(QORGNModificationId, QORGNBestLevel), true);

}  // namespace

int GetGNVersionningLevel(const QORSoftwareConfiguration* configuration) {
  if (!configuration) return 0;
  const int level = configuration->GetLevel(QORGNModificationId);
  return level < 0 ? 0 : level;
}

int GetBestGNVersionningLevel() { return QORGNBestLevel; }

HRESULT ForceGNLevelInSoftwareConfiguration(QORSoftwareConfiguration* configuration, int level) {
  if (!configuration || level < 1 || level > QORGNBestLevel) return E_INVALIDARG;
  configuration->ForceModification(QORGNModificationId, level);
  return S_OK;
}
