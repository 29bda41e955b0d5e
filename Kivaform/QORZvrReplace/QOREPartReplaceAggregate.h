#pragma once
// The replace-aggregate answers of geometrical elements, bodies, geometrical sets and sketches: the boxes
// of their sub-elements that other features point at, the counterpart of one sub-element on a replacing
// element, and the element of a replacing path that stands for them.

#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"

/// The first version: the reroute's box builder without its support-only flag, a debug switch that turns
/// the automatic selection of counterparts off, the semantic context carried over to a counterpart, and a
/// body or geometrical set of the path when nothing else stands for the element.
class QOREPartReplaceAggregate : public QORIPartReplaceAggregate {
  QOR_CLASS(QOREPartReplaceAggregate);

 public:
  HRESULT GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) override;
  HRESULT GetAggregatedReplacingElement(QORBaseUnknown_var aggregated, QORBaseUnknown_var replacing,
                                        QORBaseUnknown_var& result) override;
  HRESULT FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) override;
};

/// The second version: the box builder with its support-only flag, the counterpart search alone, and no
/// fallback to the bodies of the path.
class QOREPartReplaceAggregate2 : public QORIPartReplaceAggregate2 {
  QOR_CLASS(QOREPartReplaceAggregate2);

 public:
  HRESULT GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) override;
  HRESULT GetAggregatedReplacingElement(QORBaseUnknown_var aggregated, QORBaseUnknown_var replacing,
                                        QORBaseUnknown_var& result) override;
  HRESULT FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) override;
};
