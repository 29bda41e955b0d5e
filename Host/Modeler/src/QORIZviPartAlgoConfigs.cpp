/*
 * Fetches a part's configuration of the asked kind, and returns a null handle when the part offers
 * none or the request fails.
 */
#include "Host/Modeler/QORIZviPartAlgoConfigs.h"

QORSoftwareConfiguration_var QORZvlRetrieveConfigOnPart(const QORBaseUnknown_var& part, const GUID& kind) {
  const auto configurations = As<QORIZviPartAlgoConfigs>(part);
  if (!configurations) return {};
  QORSoftwareConfiguration* configuration = nullptr;
  if (FAILED(configurations->GetConfig(&kind, configuration))) return {};
  return QORSoftwareConfiguration_var::Adopt(configuration);
}
