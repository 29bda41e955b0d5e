#pragma once
// Public features: those that stand for themselves in results instead of being represented by another.
// The marker interface answers exactly when the condition below says 1.

#include "Host/Modeler/Structure/QORIMfPublicFeature.h"

class QORMfPublicFeatureExt : public QORIMfPublicFeature {
  QOR_CLASS(QORMfPublicFeatureExt);
};

/// 1 when `iid` is the public-feature interface and `object` is a public feature, else 0.
int QORMfPublicFeaturePreCond(QORBaseUnknown* object, const QORIID& iid);
