// The activity of a generic feature's secondary result, which follows its owner.

#include "Kivaform/MF0STARTUP/QORMfGenericFeatureSecondaryResultActivation.h"

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureSecondaryResult.h"

QOR_REGISTER(QORMfGenericFeatureSecondaryResultActivation)
    .Kind(4)
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIMechanicalProperties>();

int QORMfGenericFeatureSecondaryResultActivation::IsInactive() {
  const auto result = As<QORIZviGenericFeatureSecondaryResult>(QORBaseUnknown_var(Identity()));
  QORI3DGeometricalElement_var owner;
  result->GetGeometricalElement3DWithASet(owner);
  const auto properties = owner ? As<QORIMechanicalProperties>(owner) : QORIMechanicalProperties_var();
  return properties ? properties->IsInactive() : 0;
}
