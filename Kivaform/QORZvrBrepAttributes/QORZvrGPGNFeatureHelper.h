#pragma once
// The graphic properties of one feature as its naming nodes carry them: whether mixed boolean management
// applies to it, and what follows a change of its continuity behaviour.

#include "Host/Features/QORISpecObject.h"

class QORBrpScope;

/// The type of a feature's scope for colour (a solid, a surface ...), as the live library numbers it.
using QORZvrBehaviorType = int;

class QORZvrGPGNFeatureHelper {
 public:
  /// Keeps the feature and its scope.
  explicit QORZvrGPGNFeatureHelper(const QORBaseUnknown_var& feature);
  QORZvrGPGNFeatureHelper(const QORZvrGPGNFeatureHelper&) = delete;
  QORZvrGPGNFeatureHelper& operator=(const QORZvrGPGNFeatureHelper&) = delete;

  /// `enable` 1 when the graphic properties on nodes of this boolean feature follow mixed management.
  HRESULT EnableGP_GNMixedBoolForThisFeature(unsigned char& enable);
  /// The type for colour of the scope that holds the feature's visual properties; 1 first.
  HRESULT GetFeatureTypeForColor(QORZvrBehaviorType& type);
  /// Marks or unmarks the feature's scope as a graphic-property putter after a change of its continuity.
  HRESULT OnBreaksGPContinuityChange();

 private:
  QORBaseUnknown_var feature_;
  QORBrpScope* scope_ = nullptr;
};
