#pragma once
// The link of a secondary result to the generic feature that owns it, kept in the result's attribute
// "_GeometricalElement3DWithASet".
//
// A data extension of the late type "GenericFeatureSecondaryResult".

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureSecondaryResult.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviGenericFeatureSecondaryResult : public QORIZviGenericFeatureSecondaryResult {
  QOR_CLASS(QOREZviGenericFeatureSecondaryResult);

 public:
  HRESULT GetGeometricalElement3DWithASet(QORI3DGeometricalElement_var& owner) override;
  HRESULT SetGeometricalElement3DWithASet(const QORI3DGeometricalElement_var& owner) override;
};
