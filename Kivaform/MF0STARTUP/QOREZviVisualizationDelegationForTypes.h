#pragma once
// The visualization delegations of geometrical sets ("WFSTool"), generic features and their secondary
// results, hybrid bodies and bodies ("MechanicalTool").

#include "Kivaform/MF0STARTUP/QOREZviVisualizationDelegationAdapter.h"

/// A geometrical set: whether it has a representation of its own, and, when the part shows bodies as
/// bags, the feature that shows an ordered one.
class QOREZviVisualizationDelegationForWFSTool : public QOREZviVisualizationDelegationAdapter {
  QOR_CLASS(QOREZviVisualizationDelegationForWFSTool);

 public:
  HRESULT HaveMyOwnBagRep(unsigned char& flag) override;
  HRESULT GetVisualParent(QORBaseUnknown_var& parent) override;
};

/// A generic feature: its custom visualization is its operation access, switched on or off with all its
/// secondary results.
class QOREZviVisualizationDelegationForGenericFeature : public QOREZviVisualizationDelegationAdapter {
  QOR_CLASS(QOREZviVisualizationDelegationForGenericFeature);

 public:
  HRESULT ActivateCustomVisualization(unsigned char flag) override;
  HRESULT GetCustomVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) override;
};

/// A secondary result is drawn by the generic feature that owns it.
class QOREZviVisualizationDelegationForGenericFeatureSecondaryResult : public QOREZviVisualizationDelegationAdapter {
  QOR_CLASS(QOREZviVisualizationDelegationForGenericFeatureSecondaryResult);

 public:
  HRESULT GetCustomVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) override;
};

/// Bodies always have a representation of their own.
class QOREZviVisualizationDelegationForHybridBody : public QOREZviVisualizationDelegationAdapter {
  QOR_CLASS(QOREZviVisualizationDelegationForHybridBody);

 public:
  HRESULT HaveMyOwnBagRep(unsigned char& flag) override;
};

class QOREZviVisualizationDelegationForMechanicalTool : public QOREZviVisualizationDelegationAdapter {
  QOR_CLASS(QOREZviVisualizationDelegationForMechanicalTool);

 public:
  HRESULT HaveMyOwnBagRep(unsigned char& flag) override;
};
