#pragma once
// The activity of a bloc: a knowledge boolean named "Activity", made on first use, that the bloc's activity
// attribute links to.

#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBlocMechProperties : public QORIMechanicalProperties {
  QOR_CLASS(QORZvrBlocMechProperties);

 public:
  int IsInactive() override;
  void Activate() override;
  void InActivate() override;

 private:
  void Switch(bool active);
};
