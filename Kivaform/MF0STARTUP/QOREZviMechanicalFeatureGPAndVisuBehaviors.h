#pragma once
// The colour behaviours of a mechanical feature: the colour algorithm that the feature keeps of its own,
// or else its part's, and the colour inheritance of its part.
//
// Data extensions of the late type "MechanicalFeature".

#include <cstdint>

#include "Host/Modeler/Colors/QORIZviMechanicalFeatureGPAndVisuBehaviors.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviMechanicalFeatureGPAndVisuBehaviors : public QORIZviMechanicalFeatureGPAndVisuBehaviors {
  QOR_CLASS(QOREZviMechanicalFeatureGPAndVisuBehaviors);

 public:
  HRESULT GetColorAlgorithmBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) override;
  HRESULT GetColorInheritanceBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorInheritanceBehavior& behavior) override;
};

class QOREZviMechanicalFeatureGPAndVisuBehaviorsPriv : public QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv {
  QOR_CLASS(QOREZviMechanicalFeatureGPAndVisuBehaviorsPriv);

 public:
  HRESULT GetColorAlgorithmBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) override;
  HRESULT SetColorAlgorithmBehavior(const QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) override;

 private:
  /// The feature's own behaviour; 0 when it keeps none.
  std::int32_t colorAlgorithm_ = QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmNone;
};
