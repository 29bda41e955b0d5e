#pragma once
// What ties a generic feature to its operation: the feature describing the operation, the name of the
// engine that computes it and the output map; and the creation of its secondary results.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIZviGenericFeatureAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeatureAccess);

 public:
  virtual HRESULT SetOutputMap(const QORISpecObject_var& map) = 0;
  /// E_FAIL for an empty name, which leaves the name kept.
  virtual HRESULT SetOperationEngine(const QORUnicodeString& name) = 0;
  virtual HRESULT SetOperationAccess(const QORISpecObject_var& access) = 0;
  /// S_OK and null when the map is not set.
  virtual HRESULT GetOutputMap(QORISpecObject_var& map) = 0;
  /// The name kept, possibly empty.
  virtual HRESULT GetOperationEngine(QORUnicodeString& name) = 0;
  /// S_OK and null when the access is not set.
  virtual HRESULT GetOperationAccess(QORISpecObject_var& access) = 0;
  /// A new secondary result, linked to the feature and kept in its set.
  virtual HRESULT InstanciateGenericFeatureSecondaryResult(QORI3DGeometricalElement_var& result) = 0;
};
using QORIZviGenericFeatureAccess_var = QORHandle<QORIZviGenericFeatureAccess>;
