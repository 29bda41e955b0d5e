// Reading the algorithm configurations stored on a part.

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"

namespace {

/// The configurations of the object when it is a part, else those of the part whose container holds it.
QORIZviPartAlgoConfigs_var ConfigurationsOf(const QORBaseUnknown_var& object) {
  if (auto configurations = As<QORIZviPartAlgoConfigs>(object)) return configurations;
  const auto feature = As<QORISpecObject>(object);
  const auto container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  const auto prt = container ? As<QORIPrtContainer>(container.Get()) : QORIPrtContainer_var();
  const auto part = prt ? prt->GetPart() : QORISpecObject_var();
  return part ? As<QORIZviPartAlgoConfigs>(part) : QORIZviPartAlgoConfigs_var();
}

}  // namespace

QORSoftwareConfiguration_var QORZvlRetrieveConfigOnPart(const QORBaseUnknown_var& part, const GUID& kind) {
  const auto configurations = ConfigurationsOf(part);
  if (!configurations) return {};
  QORSoftwareConfiguration_var configuration;
  if (FAILED(configurations->GetConfig(&kind, configuration))) return {};
  return configuration;
}
