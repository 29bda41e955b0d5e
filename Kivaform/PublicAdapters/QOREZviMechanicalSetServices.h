#pragma once
// The public services on the mechanical sets of a part, served by the late type "MechanicalSetServices".

#include "Host/Modeler/Bodies/QORIZviMechanicalSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviMechanicalSetServicesCreateInstance, "MechanicalSetServices");

class QOREZviMechanicalSetServices : public QORIZviMechanicalSetServices {
  QOR_CLASS(QOREZviMechanicalSetServices);

 public:
  /// The sets in the order the part lists its components, a set that is no public feature as a null entry.
  HRESULT GetMechanicalSets(const QORIZviMechanicalFeature_var& part,
                            QORListValQORIZviMechanicalFeature_var& sets) override;
};
