#pragma once
// An internal feature: one that results show through the public feature standing for it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfAnalysisManager;

class QORIMfInternalFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInternalFeature);

 public:
  /// Sets and answers `found`: the public feature, searched up to `stop`; `manager` may be null.
  virtual QORISpecObject_var& FindPublicFeature(QORISpecObject_var& found, QORISpecObject_var stop,
                                                QORIMfAnalysisManager* manager) = 0;
};
using QORIMfInternalFeature_var = QORHandle<QORIMfInternalFeature>;
