#pragma once
// A secondary result of a generic feature: a result beyond the main one, linked to the generic feature
// that owns it.

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGenericFeatureSecondaryResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeatureSecondaryResult);

 public:
  /// The generic feature that owns the result; E_FAIL when it has none.
  virtual HRESULT GetGeometricalElement3DWithASet(QORI3DGeometricalElement_var& owner) = 0;
  virtual HRESULT SetGeometricalElement3DWithASet(const QORI3DGeometricalElement_var& owner) = 0;
};
using QORIZviGenericFeatureSecondaryResult_var = QORHandle<QORIZviGenericFeatureSecondaryResult>;
