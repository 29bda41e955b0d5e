#pragma once
// The public B-rep scan: the access that stands for another between a feature and the feature imported
// from it, and the features that stand behind an access.

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviBRepScanServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviBRepScanServices);

 public:
  /// Exactly one of the accesses is given; the other is filled on success.
  virtual HRESULT FindDualBRepAccess(const QORIZviMechanicalFeature_var& reference,
                                     const QORIZviMechanicalFeature_var& feature,
                                     QORIZviUseBRepAccess_var& referenceAccess,
                                     QORIZviUseBRepAccess_var& copyAccess) = 0;
  /// @name Appended to the caller's list.
  ///@{
  virtual HRESULT ListAncestorsSinceGenerationFeature(const QORIZviUseBRepAccess_var& access,
                                                      QORListValQORIZviMechanicalFeature_var& features) = 0;
  virtual HRESULT ListFeaturesForGeometry(const QORIZviUseBRepAccess_var& access,
                                          QORListValQORIZviMechanicalFeature_var& features) = 0;
  ///@}
};
using QORIZviBRepScanServices_var = QORHandle<QORIZviBRepScanServices>;
