#pragma once
// The B-rep scan: between a feature and the feature imported from it, the access that stands on one side for
// a given access on the other, and the features that stand behind an access.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORList.h"

class QORZvrBRepScanServices {
 public:
  QORZvrBRepScanServices() = delete;

  /// Exactly one of the accesses is given; the other is filled on success. The reference feature is needed
  /// only when the feature's result-out is no import.
  static HRESULT FindDualBRepAccess(QORISpecObject* reference, QORISpecObject* feature,
                                    QORIBRepAccess_var& referenceAccess, QORIBRepAccess_var& copyAccess);
  /// The common ancestor features of the access's nodes, back to the feature that generated them.
  static HRESULT ListAncestorsSinceGenerationFeature(QORIBRepAccess* access, QORListValQORISpecObject_var& features);
  /// The features that contributed to the access's geometry.
  static HRESULT ListFeaturesForGeometry(QORIBRepAccess* access, QORListValQORISpecObject_var& features);
};
