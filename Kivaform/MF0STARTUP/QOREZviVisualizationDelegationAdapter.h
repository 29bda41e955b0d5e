#pragma once
// The base of the visualization delegations: no representation of its own, no visual parent and no custom
// visualization, unless a late type says otherwise; switching the custom visualization of a feature on or
// off tells the part's visualization.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviVisualization.h"

class QOREZviVisualizationDelegationAdapter : public QORIZviVisualizationDelegation {
  QOR_CLASS(QOREZviVisualizationDelegationAdapter);

 public:
  HRESULT HaveMyOwnBagRep(unsigned char& flag) override;
  HRESULT GetVisualParent(QORBaseUnknown_var& parent) override;
  /// Stores the flag on the feature and, when it changed, sends the modification of the feature's root set.
  HRESULT ActivateCustomVisualization(unsigned char flag) override;
  HRESULT GetCustomVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) override;
};
