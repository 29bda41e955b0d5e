#pragma once
// Where a part keeps its graphic properties and how it shows its bodies, computed once from its algorithm
// configurations, the environment and the document's origin; and the upgrade, removal and switch to
// colours on nodes of its configurations. An extension of the late type "MechanicalPart".

#include <cstdint>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvi3DShapeGPAndVisuBehaviorsPriv : public QORIZvi3DShapeGPAndVisuBehaviorsPriv {
  QOR_CLASS(QOREZvi3DShapeGPAndVisuBehaviorsPriv);

 public:
  HRESULT SetBagRepForOGS(const unsigned char* value) override;
  HRESULT UpgradeVisu3DConfig() override;
  HRESULT GetGPBehavior(int& behavior) override;
  HRESULT ComputeGPBehavior() override;
  HRESULT ActivateGPOnNodes() override;
  HRESULT GetVisuBehavior(int& behavior) override;
  HRESULT ComputeVisuBehavior() override;
  HRESULT UpgradeAllConfigs() override;
  HRESULT RemoveAllConfigs() override;

 private:
  bool DocumentComesAsSpec();
  void NotifyPartModified();

  /// 0 not computed yet, 1 legacy, 2 on naming nodes.
  std::int32_t gpBehaviour_ = 0;
  /// 0 not computed yet, 1 classic, 2 one bag representation for aggregated ordered geometrical sets.
  std::int32_t visuBehaviour_ = 0;
};
