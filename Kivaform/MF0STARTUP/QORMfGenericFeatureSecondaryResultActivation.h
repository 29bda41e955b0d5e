#pragma once
// The activity of a secondary result of a generic feature: it has none of its own and is inactive
// exactly when the generic feature that owns it is.
//
// A data extension of the late type "GenericFeatureSecondaryResult".

#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfGenericFeatureSecondaryResultActivation : public QORIMechanicalProperties {
  QOR_CLASS(QORMfGenericFeatureSecondaryResultActivation);

 public:
  int IsInactive() override;
  void Activate() override {}
  void InActivate() override {}
};
