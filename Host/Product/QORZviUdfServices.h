#pragma once
// Questions on user-defined features that callers ask without holding their interface.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZviUdfServices {
 public:
  QORZviUdfServices() = delete;

  /// S_OK for a user-defined feature (a kind of "UserFeatureSpec"), S_FALSE for anything else, E_FAIL for
  /// an empty object.
  static HRESULT IsAUserFeature(const QORBaseUnknown_var& object);
  /// S_OK for a feature that designates sub-elements of another feature's result (a kind of
  /// "GeometricalSubElement", intersection and initial edges included, of "FeatureBRepSubElem" or of
  /// "FeatureSuperBRep"), S_FALSE
  /// for anything else, E_FAIL for an empty object.
  static HRESULT HaveBRepBehavior(const QORBaseUnknown_var& object);
};
