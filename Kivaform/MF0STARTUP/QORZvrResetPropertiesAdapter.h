#pragma once
// The base of the extensions that reset the graphic properties of a feature: those set on its geometry,
// the B-rep features made only to carry its colours, the colours on the naming nodes of its scope, and,
// passed on, those of the elements whose properties follow the feature's.

#include "Host/Modeler/Colors/QORIZviResetProperties.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrResetPropertiesAdapter : public QORIZviResetProperties {
  QOR_CLASS(QORZvrResetPropertiesAdapter);

 public:
  /// The geometry's properties, then with `withChildren` those below; the list is only passed on.
  HRESULT DeleteVisProperties(int withChildren, QORListValQORBaseUnknown_var& list) override;
  HRESULT DeleteGlobalVisProperties() override;
  /// E_FAIL only when the feature or its federator is missing; every later step is best effort.
  HRESULT DeleteChildrenVisProperties(QORListValQORBaseUnknown_var& list) override;

  /// Deletes the B-rep features under the feature (or under the feature its sub-element colours are
  /// delegated to) that carry "FeatureForColor"; never fails.
  HRESULT DeleteFtrBrepsForColor(QORIZviMechanicalFeature* feature);

 private:
  static void DeleteColorBRepFeature(const QORISpecObject_var& brepFeature);
  static void ResetFederatedElements(const QORListValQORBaseUnknown_var& elements, QORListValQORBaseUnknown_var& list);
  static void RemoveColorsOnScopeNodes(const QORISpecObject_var& feature);
};
