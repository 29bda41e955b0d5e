// The modeler level is one modification of the software configuration, known to the running software at
// its current level from load on.

#include "Host/Modeler/Configuration/QORKivoVersionning.h"

namespace {

[[maybe_unused]] const bool kRegisteredAtLoad =
    (QORSoftwareConfiguration::RegisterModification(QORKivoVersionning::kModificationId,
                                                    QORKivoVersionning::kCurrentLevel),
     true);

}  // namespace

HRESULT QORKivoVersionning::AddKivoVersionningLevel(QORSoftwareConfiguration* configuration) {
  if (!configuration) return E_INVALIDARG;
  return configuration->AddModification(kModificationId, kCurrentLevel) ? S_OK : S_FALSE;
}

int QORKivoVersionning::GetKivoVersionningLevel(const QORSoftwareConfiguration* configuration) {
  if (!configuration) return 0;
  const int level = configuration->GetLevel(kModificationId);
  return level < 0 ? 0 : level;
}
