#pragma once
// A mechanical set (a body or a geometrical set): what lies directly under it, sets apart from the
// other features.

#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

class QORIZviMechanicalSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalSet);

 public:
  /// Appends the sets directly under the set, in children order.
  virtual HRESULT GetSubSets(QORListValQORIZviMechanicalFeature_var& sets) = 0;
  /// Appends the features directly under the set that are no sets, in children order.
  virtual HRESULT GetSubFeatures(QORListValQORIZviMechanicalFeature_var& features) = 0;
};
using QORIZviMechanicalSet_var = QORHandle<QORIZviMechanicalSet>;
