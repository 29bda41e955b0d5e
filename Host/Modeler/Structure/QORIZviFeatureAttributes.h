#pragma once
// The public feature attributes: whether a feature creates its result or modifies another's.

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviFeatureAttributes : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFeatureAttributes);

 public:
  virtual HRESULT GetFeatureType(const QORBaseUnknown_var& feature, QORIInputDescription::FeatureType& type) = 0;
  virtual HRESULT SetFeatureType(const QORBaseUnknown_var& feature, const QORIInputDescription::FeatureType& type) = 0;
};
using QORIZviFeatureAttributes_var = QORHandle<QORIZviFeatureAttributes>;
