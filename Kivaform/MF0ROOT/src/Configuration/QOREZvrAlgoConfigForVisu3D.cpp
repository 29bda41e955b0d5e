// The configuration of how the 3D visualization of bodies is built: its modifications and the upgrade
// that recomputes the visu-trees.

#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigForVisu3D.h"

#include <cstring>

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"

QOR_REGISTER(QOREZvrAlgoConfigForVisu3D).Kind(2).Extends("MechanicalPart").Answers<QORIZviAlgoConfigForVisu3D>();

namespace {
constexpr const char* kConstructionAlgo = "VISU_3D_ZVD_CONSTRUCTION_ALGO";
constexpr QORZvrKindModification kModifications[] = {
    {kConstructionAlgo, QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::Id,
     QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::CurrentLevel},
    {"GP_3D", QORZvlSoftModifGP_3D::Id, QORZvlSoftModifGP_3D::CurrentLevel},
};
}  // namespace

std::span<const QORZvrKindModification> QOREZvrAlgoConfigForVisu3D::Modifications() const { return kModifications; }

HRESULT QOREZvrAlgoConfigForVisu3D::Upgrade() {
  constexpr QORTrail trail{"QOREZvrAlgoConfigForVisu3D::Upgrade"};
  const auto configs = Configs();
  if (!configs) return trail.Fail(100);
  bool stored = false;
  QORSoftwareConfiguration_var configuration;
  if (configs->IsConfigStored(&Kind()) == S_OK) {
    stored = true;
    configuration = QORMake<QORSoftwareConfiguration>();
  } else if (FAILED(configs->GetConfig(&Kind(), configuration))) {
    return trail.Fail(200);
  }
  if (!configuration) return trail.Fail(300);

  std::vector<const char*> added;
  for (const QORZvrKindModification& modification : Modifications())
    if (configuration->AddModification(modification.id, modification.currentLevel)) added.push_back(modification.name);

  if (stored && FAILED(configs->ReplaceConfig(&Kind(), configuration.Get()))) return trail.Fail(500);
  if (!stored && FAILED(configs->StoreConfig(&Kind()))) return trail.Fail(600);
  if (QORZvrLevelManagerCommon::ZVR_MOVE_VISUTREE_IN_MODEL() && !added.empty()) RecomputeVisuTrees(added);
  return S_OK;
}

void QOREZvrAlgoConfigForVisu3D::RecomputeVisuTrees(const std::vector<const char*>& added) {
  const auto manager = As<QORIZviLinearVisuTreesManager>(Identity());
  if (!manager) return;
  for (const char* name : added)
    if (std::strcmp(name, kConstructionAlgo) == 0) manager->RecomputeAllVisuTrees();
}
