// The 3D behaviour of a generic feature and its secondary results: whether it is a shape or a volume.

#include "Kivaform/MF0STARTUP/QOREMf3DBehaviorForGenericFeature.h"

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"

QOR_REGISTER(QOREMf3DBehaviorForGenericFeature)
    .Kind(4)
    .Base("QORIMf3DBehavior")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIMf3DBehavior>();

QOR_REGISTER(QOREMf3DBehaviorForGenericFeatureSecondaryResult)
    .Kind(4)
    .Base("QORIMf3DBehavior")
    .Component("Kivaform")
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIMf3DBehavior>();

QOR_REGISTER(QOREMf3DBehavior2ForGenericFeature)
    .Kind(4)
    .Base("QORIMf3DBehavior2")
    .Component("Kivaform")
    .Extends("GenericFeature", "GenericFeatureSecondaryResult")
    .Answers<QORIMf3DBehavior2>();

HRESULT QOREMf3DBehaviorForGenericFeature::IsAShape() {
  const auto element = As<QORIGeometricalElement>(Identity());
  if (!element) return E_FAIL;
  if (element->GetBodyResult())
    return As<QORIMfBiDimResult>(Identity()) || As<QORIMfTriDimResult>(Identity()) ? S_OK : E_FAIL;
  return QORMf3DBehaviorImpl::IsAShape();
}

HRESULT QOREMf3DBehavior2ForGenericFeature::IsAVolume() {
  const auto element = As<QORIGeometricalElement>(Identity());
  return element && element->GetBodyResult() && As<QORIMfTriDimResult>(Identity()) ? S_OK : E_FAIL;
}
