// The configuration of where graphic properties live: its modifications, the parts it applies to, and
// the upgrade that resets cross-world propagation and recomputes node colours.

#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigForGP.h"

#include <cstring>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviCrossWorldGPPropagation.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/MF0ROOT/src/QORZvrColorsOnNodesVariable.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"

QOR_REGISTER(QOREZvrAlgoConfigForGP).Kind(2).Extends("MechanicalPart").Answers<QORIZviAlgoConfigForGP>();

namespace {

constexpr QORZvrKindModification kModifications[] = {
    {"GP_GN", QORZvlSoftModifGP_GN::Id, QORZvlSoftModifGP_GN::CurrentLevel},
    {"GP_EXPORT", QORZvlSoftModifGP_EXPORT::Id, QORZvlSoftModifGP_EXPORT::CurrentLevel},
    {"GPAndAttrInfra", QORZvlSoftModifGPAndAttrInfra::Id, QORZvlSoftModifGPAndAttrInfra::CurrentLevel},
};

/// The setting that puts the colours of new parts on naming nodes.
constexpr const char* kColorsOnNodesSetting = "ColorsOnNodes";
constexpr int kLegacyGP = 1;
constexpr int kGPOnNodes = 2;

bool IsGPGN(const QORZvrKindModification& modification) { return modification.id == QORZvlSoftModifGP_GN::Id; }

}  // namespace

std::span<const QORZvrKindModification> QOREZvrAlgoConfigForGP::Modifications() const { return kModifications; }

bool QOREZvrAlgoConfigForGP::AppliesToNewPart(const QORZvrKindModification& modification) {
  if (!IsGPGN(modification)) return true;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  if (!settings) return false;
  unsigned char onNodes = 0;
  settings->GetSetting(kColorsOnNodesSetting, onNodes);
  return onNodes || QORZvrColorsOnNodesVariable();
}

bool QOREZvrAlgoConfigForGP::AppliesToPart(const QORZvrKindModification& modification) {
  if (!IsGPGN(modification)) return true;
  const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(Identity());
  int behaviour = 0;
  return !(behaviours && behaviours->GetGPBehavior(behaviour) == S_OK && behaviour == kLegacyGP);
}

void QOREZvrAlgoConfigForGP::AddedToNewPart(const QORZvrKindModification& modification) {
  if (!IsGPGN(modification)) return;
  if (const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(Identity())) behaviours->ComputeGPBehavior();
}

HRESULT QOREZvrAlgoConfigForGP::Upgrade() {
  const auto configs = Configs();
  HRESULT result = S_OK;
  if (configs) {
    bool stored = false;
    const auto configuration = UpgradeStart(configs, stored);
    if (!configuration) return E_FAIL;
    for (const QORZvrKindModification& modification : Modifications()) {
      if (!AppliesToPart(modification)) continue;
      configuration->AddModification(modification.id, modification.currentLevel);
      if (IsGPGN(modification)) ResetCrossWorldPropagation();
    }
    result = UpgradeFinish(configs, configuration, stored);
  }
  // A part that does not tell its behaviour gets its node colours recomputed; one whose query fails is legacy.
  const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(Identity());
  int behaviour = kLegacyGP;
  if (behaviours && FAILED(behaviours->GetGPBehavior(behaviour))) behaviour = kLegacyGP;
  if (!behaviours || behaviour == kGPOnNodes) RecomputeNodeColours();
  return result;
}

void QOREZvrAlgoConfigForGP::ResetCrossWorldPropagation() {
  const QORBaseUnknown_var part(Identity());
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(part);
  if (!graph) return;
  int propagation = 0;
  const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(part);
  const auto mode = behaviours && SUCCEEDED(behaviours->GetGPPropagationMode(propagation)) && propagation == 2
                        ? QORIZviCrossWorldGPPropagation::Broken
                        : QORIZviCrossWorldGPPropagation::Propagated;
  QORListPtrQORBrpScope scopes;
  graph->GetSortedScopes(scopes);
  for (QORBrpScope* scope : scopes)
    if (const auto feature = As<QORIZviCrossWorldGPPropagation>(QORZvlGNServices::FindFeatureFromSpecID(scope)))
      feature->On3DShapePropertyChange(mode);
  QORZvlGNServices::RemoveGraphBreakHYXToJNWPropag(graph);
  graph->SetHYXToJNWBreakPropagMode(-1);
}

void QOREZvrAlgoConfigForGP::RecomputeNodeColours() {
  if (const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices"))
    colours->RecomputePartColorsInfosOnNodes(QORBaseUnknown_var(Identity()));
}
