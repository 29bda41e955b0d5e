#pragma once
// The public B-rep scan, served by the late type "BRepScanServices": each call forwards to the modeler's
// B-rep scan services with the internal accesses and the features' specifications.

#include "Host/Modeler/BRepAccess/QORIZviBRepScanServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QORZvrBRepScanCreateInstance, "BRepScanServices");

class QOREZviBRepScanServices : public QORIZviBRepScanServices {
  QOR_CLASS(QOREZviBRepScanServices);

 public:
  /// The access that was not given comes back in its handle, holding the only reference the call added.
  HRESULT FindDualBRepAccess(const QORIZviMechanicalFeature_var& reference, const QORIZviMechanicalFeature_var& feature,
                             QORIZviUseBRepAccess_var& referenceAccess, QORIZviUseBRepAccess_var& copyAccess) override;
  HRESULT ListAncestorsSinceGenerationFeature(const QORIZviUseBRepAccess_var& access,
                                              QORListValQORIZviMechanicalFeature_var& features) override;
  HRESULT ListFeaturesForGeometry(const QORIZviUseBRepAccess_var& access,
                                  QORListValQORIZviMechanicalFeature_var& features) override;
};
