#pragma once
// The colour absorption status that the naming scope of each feature keeps: whether its colours show.

#include "Host/Features/QORISpecObject.h"

class QORBrpScope;

class QORZvrColorOnScopeServices {
 public:
  static HRESULT InitializeAbsorptionStatus(QORBrpScope* scope, const QORISpecObject_var& feature, unsigned char mode);
  /// The absorption status of the scope of the feature's master: 1 not absorbed, 0 absorbed; E_FAIL, the
  /// status untouched, when the scope has no visual attribute.
  static HRESULT GetFeatureAbsorptionStatus(const QORISpecObject_var& feature, int& status);
};
