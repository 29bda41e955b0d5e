#pragma once
// How the generic-feature extensions make a feature of a start-up in the part container of a feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORBreadcrumb.h"

class QORMfGenericFeatureStartUps {
 public:
  QORMfGenericFeatureStartUps() = delete;

  static constexpr const char* kGenericFeature = "GenericFeature";
  static constexpr const char* kGenericFeatureCatalog = "GenericFeature.feat";
  static constexpr const char* kSecondaryResult = "GenericFeatureSecondaryResult";
  static constexpr const char* kSecondaryResultCatalog = "GenericFeatureSecondaryResult.feat";
  static constexpr const char* kGeometricalSet = "WFSTool";
  static constexpr const char* kGeometricalSetCatalog = "Kivo.feat";

  /// A new feature of the start-up, without a name, in the part container of `feature`; the failing step
  /// leaves its breadcrumb under `trail`.
  static HRESULT InstanciateFeature(QORBaseUnknown* feature, const char* startUp, const char* catalog,
                                    const QORTrail& trail, QORISpecObject_var& made);
};
