// The colour behaviours of a mechanical feature: its colour algorithm and colour inheritance, and the
// private setting of its algorithm.

#include "Kivaform/MF0STARTUP/QOREZviMechanicalFeatureGPAndVisuBehaviors.h"

#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZviMechanicalFeatureGPAndVisuBehaviors)
    .Kind(2)
    .Base("QORIZviMechanicalFeatureGPAndVisuBehaviors")
    .Component("Kivaform")
    .Extends("MechanicalFeature")
    .Answers<QORIZviMechanicalFeatureGPAndVisuBehaviors>();

QOR_REGISTER(QOREZviMechanicalFeatureGPAndVisuBehaviorsPriv)
    .Kind(2)
    .Base("QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv")
    .Component("Kivaform")
    .Extends("MechanicalFeature")
    .Answers<QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv>();

namespace {

using Behaviors = QORIZvi3DShapeGPAndVisuBehaviors;

QORISpecObject_var MechanicalPartOf(QORBaseUnknown* feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  return mechanical ? mechanical->GetPart() : QORISpecObject_var();
}

}  // namespace

HRESULT QOREZviMechanicalFeatureGPAndVisuBehaviors::GetColorAlgorithmBehavior(
    Behaviors::ColorAlgorithmBehavior& behavior) {
  const auto own = As<QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv>(Identity());
  if (!own) return E_FAIL;
  return own->GetColorAlgorithmBehavior(behavior);
}

HRESULT QOREZviMechanicalFeatureGPAndVisuBehaviors::GetColorInheritanceBehavior(
    Behaviors::ColorInheritanceBehavior& behavior) {
  constexpr QORTrail trail{"QOREZviMechanicalFeatureGPAndVisuBehaviors::GetColorInheritanceBehavior"};
  const auto mechanical = As<QORIMechanicalFeature>(Identity());
  if (!mechanical) return trail.Fail(100);
  const auto part = mechanical->GetPart();
  if (!part) return trail.Fail(200);
  const auto behaviors = As<Behaviors>(part);
  if (!behaviors) return trail.Fail(300);
  if (FAILED(behaviors->GetColorInheritanceBehavior(behavior))) return trail.Fail(400);
  return S_OK;
}

HRESULT QOREZviMechanicalFeatureGPAndVisuBehaviorsPriv::GetColorAlgorithmBehavior(
    Behaviors::ColorAlgorithmBehavior& behavior) {
  behavior = Behaviors::ColorAlgorithmNone;
  if (colorAlgorithm_ != Behaviors::ColorAlgorithmNone) {
    behavior = static_cast<Behaviors::ColorAlgorithmBehavior>(colorAlgorithm_);
    return S_OK;
  }
  const auto part = MechanicalPartOf(Identity());
  const auto behaviors = part ? As<Behaviors>(part) : QORHandle<Behaviors>();
  if (!behaviors) return E_FAIL;
  return behaviors->GetColorAlgorithmBehavior(behavior);
}

HRESULT QOREZviMechanicalFeatureGPAndVisuBehaviorsPriv::SetColorAlgorithmBehavior(
    const Behaviors::ColorAlgorithmBehavior& behavior) {
  colorAlgorithm_ = behavior;
  return S_OK;
}
