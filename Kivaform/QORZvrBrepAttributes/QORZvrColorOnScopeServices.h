#pragma once
// The colour absorption status that the naming scope of each feature keeps: whether its colours show.

#include "Host/Features/QORISpecObject.h"

class QORBrpScope;

class QORZvrColorOnScopeServices {
 public:
  static HRESULT InitializeAbsorptionStatus(QORBrpScope* scope, const QORISpecObject_var& feature, unsigned char mode);
};
