#pragma once
// The visualization extensions of geometrical sets ("WFSTool"), generic features and their secondary
// results, hybrid bodies and bodies ("MechanicalTool"): which children each shows, computed by the part's
// visualization services.

#include "Kivaform/MF0STARTUP/QORIZviVisualizationAdapter.h"

/// A geometrical set: an unordered one lists its visible children; an ordered one, when the part shows
/// bodies as bags, lists the children of a root linear body.
class QOREZviVisualizationForWFSTool : public QORIZviVisualizationAdapter {
  QOR_CLASS(QOREZviVisualizationForWFSTool);

 public:
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) override;
};

class QOREZviVisualizationForGenericFeature : public QORIZviVisualizationAdapter {
  QOR_CLASS(QOREZviVisualizationForGenericFeature);
};

class QOREZviVisualizationForGenericFeatureSecondaryResult : public QORIZviVisualizationAdapter {
  QOR_CLASS(QOREZviVisualizationForGenericFeatureSecondaryResult);
};

class QOREZviVisualizationForHybridBody : public QORIZviVisualizationAdapter {
  QOR_CLASS(QOREZviVisualizationForHybridBody);

 public:
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) override;
};

class QOREZviVisualizationForMechanicalTool : public QORIZviVisualizationAdapter {
  QOR_CLASS(QOREZviVisualizationForMechanicalTool);

 public:
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) override;
};
