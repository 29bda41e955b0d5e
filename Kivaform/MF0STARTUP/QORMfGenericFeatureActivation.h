#pragma once
// The activity of a generic feature: a boolean knowledge parameter "Activity" held in the feature's
// attribute of the same name, made on the first write. No parameter means active.
//
// A data extension of the late type "GenericFeature".

#include "Host/Knowledge/QORKnqValue.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfGenericFeatureActivation : public QORIMechanicalProperties {
  QOR_CLASS(QORMfGenericFeatureActivation);

 public:
  int IsInactive() override;
  void Activate() override;
  void InActivate() override;

 private:
  /// Writes the activity and tells the visualization; silent when the parameter cannot be written.
  void WriteActivity(const QORKnqValue& value);
  /// Valuates the parameter held in "Activity", or makes one there; false when neither can be done.
  bool ValuateOrCreateParameter(const QORKnqValue& value);
};
