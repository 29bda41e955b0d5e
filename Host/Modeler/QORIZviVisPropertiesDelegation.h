#pragma once
// How a feature hands its graphic properties to another: the feature whose B-rep features carry the
// colours of its sub-elements.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviVisPropertiesDelegation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisPropertiesDelegation);

 public:
  /// The feature under which the colour B-rep features of this one's sub-elements are aggregated; null
  /// when they stay under this one.
  virtual HRESULT GetFeatureForSubElementAgregation(QORBaseUnknown_var& feature) = 0;
};
using QORIZviVisPropertiesDelegation_var = QORHandle<QORIZviVisPropertiesDelegation>;
