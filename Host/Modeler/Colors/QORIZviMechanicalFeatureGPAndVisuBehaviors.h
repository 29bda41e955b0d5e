#pragma once
// How the colours of a mechanical feature behave: the colour algorithm that computes them and how the
// feature inherits the colours of its inputs, its own or its part's.

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviMechanicalFeatureGPAndVisuBehaviors : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalFeatureGPAndVisuBehaviors);

 public:
  virtual HRESULT GetColorAlgorithmBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) = 0;
  virtual HRESULT GetColorInheritanceBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorInheritanceBehavior& behavior) = 0;
};
using QORIZviMechanicalFeatureGPAndVisuBehaviors_var = QORHandle<QORIZviMechanicalFeatureGPAndVisuBehaviors>;

/// The colour algorithm a feature keeps of its own; 0 when it keeps none and follows its part.
class QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv);

 public:
  virtual HRESULT GetColorAlgorithmBehavior(QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) = 0;
  virtual HRESULT SetColorAlgorithmBehavior(
      const QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior& behavior) = 0;
};
using QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv_var = QORHandle<QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv>;
