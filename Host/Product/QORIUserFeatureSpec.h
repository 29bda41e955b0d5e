#pragma once
// A user-defined feature: a set of features made into one feature, whose members it aggregates.

#include "Host/Features/QORISpecObject.h"

class QORIUserFeatureSpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUserFeatureSpec);

 public:
  /// `member` 1 when the feature lies inside the user feature (the user feature is one of its fathers),
  /// 0 otherwise; E_INVALIDARG for an empty feature.
  virtual HRESULT IsAMember(const QORISpecObject_var& feature, int& member) = 0;
};
using QORIUserFeatureSpec_var = QORHandle<QORIUserFeatureSpec>;
