// The bases of the extensions of features that take part in the propagation of graphic properties between the
// surface-design and part-design worlds.

#include "Kivaform/QORZvrBrepAttributes/QORZvrCrossWorldGPPropagationAdapter.h"

#include "Host/Modeler/Colors/QORIZviColorMigration.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"

namespace {

/// From this colour level on, a copy propagates by what it tells of its nodes.
constexpr int kCopyInformationLevel = 100;

/// Whether the part of the feature follows the current colour behaviour: from the level on, or when it
/// stores no colour configuration.
bool FollowsCurrentLevel(QORIZviMechanicalFeature& feature) {
  QORIZviMechanicalFeature_var part;
  feature.GetMechanicalPart(part);
  const auto configurations = As<QORIZviPartAlgoConfigs>(part);
  QORSoftwareConfiguration_var configuration;
  if (!configurations || FAILED(configurations->GetConfig(&IID_COLOR_SOFT_CONFIGURATION, configuration)) ||
      !configuration)
    return true;
  return QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration) >= kCopyInformationLevel;
}

/// Earlier levels read the break that the naming graph keeps, as far as it was read before: a graph that
/// decided nothing or propagates lets the properties through.
QORIZviCrossWorldGPPropagation::GPPropagBehavior BehaviourOfTheGraph(const QORBaseUnknown_var& object) {
  int mode = -1;
  if (const QORBrpGraph* graph = QORZvlGNServices::GetGraph(object)) graph->GetHYXToJNWBreakPropagMode(mode);
  return mode == -1 || mode == 0 ? QORIZviCrossWorldGPPropagation::Propagated : QORIZviCrossWorldGPPropagation::Broken;
}

}  // namespace

HRESULT QORZvrCrossWorldGPPropagationAdapter::GetPropagationType(GPPropagBehavior&) { return E_NOTIMPL; }
HRESULT QORZvrCrossWorldGPPropagationAdapter::GetPropagationNature(GPPropagNature&) { return E_NOTIMPL; }
HRESULT QORZvrCrossWorldGPPropagationAdapter::On3DShapePropertyChange(GPPropagBehavior) { return E_NOTIMPL; }

HRESULT QORZvrCrossWorldGPPropagationGenerCopyAdapter::GetPropagationType(GPPropagBehavior& behavior) {
  const QORBaseUnknown_var object(Identity());
  const auto feature = As<QORIZviMechanicalFeature>(object);
  if (!feature || !FollowsCurrentLevel(*feature)) {
    behavior = BehaviourOfTheGraph(object);
    return S_OK;
  }
  const auto copy = As<QORIZviGenerCopyBehavior>(object);
  if (!copy) return E_FAIL;
  auto type = QORIZviGenerCopyBehavior::NoCopy;
  behavior = SUCCEEDED(copy->GetCopyInformation(type)) && type > 0 ? Propagated : Broken;
  return S_OK;
}

HRESULT QORZvrCrossWorldGPPropagationGenerCopyAdapter::GetPropagationNature(GPPropagNature&) { return E_NOTIMPL; }
HRESULT QORZvrCrossWorldGPPropagationGenerCopyAdapter::On3DShapePropertyChange(GPPropagBehavior) { return E_NOTIMPL; }
