// The configuration of how applicative attributes are retrieved: its modifications and its upgrade.

#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigForApplicativeAttributes.h"

#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"

QOR_REGISTER(QOREZvrAlgoConfigForApplicativeAttributes)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIZviAlgoConfigForApplicativeAttributes>();

namespace {
constexpr QORZvrKindModification kModifications[] = {
    {"APPLICATIVE_ATTRIBUTES_RETRIEVING", QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING::Id,
     QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING::CurrentLevel},
    {"GPAndAttrInfra", QORZvlSoftModifGPAndAttrInfra::Id, QORZvlSoftModifGPAndAttrInfra::CurrentLevel},
};
}  // namespace

std::span<const QORZvrKindModification> QOREZvrAlgoConfigForApplicativeAttributes::Modifications() const {
  return kModifications;
}

HRESULT QOREZvrAlgoConfigForApplicativeAttributes::Upgrade() {
  const auto configs = Configs();
  if (!configs) return S_OK;
  bool stored = false;
  const auto configuration = UpgradeStart(configs, stored);
  if (!configuration) return E_FAIL;
  for (const QORZvrKindModification& modification : Modifications())
    configuration->AddModification(modification.id, modification.currentLevel);
  return UpgradeFinish(configs, configuration, stored);
}
