#pragma once
// The attributes that tie a generic feature to its operation ("_OperationAccess", "_OperationEngine",
// "_OutputMap"), and the creation of its secondary results, each linked to it and kept in its set.
// QOREZviGenericFeature marks a generic feature.
//
// Extensions of the late type "GenericFeature".

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviGenericFeature : public QORIZviGenericFeature {
  QOR_CLASS(QOREZviGenericFeature);
};

class QOREZviGenericFeatureAccess : public QORIZviGenericFeatureAccess {
  QOR_CLASS(QOREZviGenericFeatureAccess);

 public:
  HRESULT SetOutputMap(const QORISpecObject_var& map) override;
  HRESULT SetOperationEngine(const QORUnicodeString& name) override;
  HRESULT SetOperationAccess(const QORISpecObject_var& access) override;
  HRESULT GetOutputMap(QORISpecObject_var& map) override;
  HRESULT GetOperationEngine(QORUnicodeString& name) override;
  HRESULT GetOperationAccess(QORISpecObject_var& access) override;
  HRESULT InstanciateGenericFeatureSecondaryResult(QORI3DGeometricalElement_var& result) override;

 private:
  HRESULT AddLinkOnGenericFeatureSecondaryResult(const QORISpecObject_var& result);
  HRESULT AddGenericFeatureSecondaryResultInSet(const QORISpecObject_var& result);
};
