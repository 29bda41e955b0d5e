#pragma once
// The colour-on-context component "ZvrColorOnContextServices": computes, stores and propagates colour and
// opacity on the naming nodes of a part whose colours live on nodes. A caller makes one instance per job,
// initialises it on a feature, asks one operation and releases it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvrColorOnContextServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrColorOnContextServices);

 public:
  /// Prepares the component for the feature, for colour and opacity; S_OK when it can work on it.
  virtual HRESULT Init(const QORBaseUnknown_var& feature) = 0;
  /// Recomputes the colour information on every node of the part's naming graph.
  virtual HRESULT RecomputePartColorsInfosOnNodes(const QORBaseUnknown_var& part) = 0;
  /// Re-evaluates the default colours and opacity stored on the nodes of the initialised datum's scope.
  virtual HRESULT MigrateLegacyNodeColors() = 0;
  /// Resets the properties of that type (QORVisPropertyType; 11 all of them) on every node of the
  /// feature's scope.
  virtual HRESULT ResetPropertiesOfScopeNodes(const QORBaseUnknown_var& feature, int propertyType) = 0;
};
using QORIZvrColorOnContextServices_var = QORHandle<QORIZvrColorOnContextServices>;
