#pragma once
// The aggregation rules of a 3D geometrical element ("GeometricalElement3D"): what it may hold is what its
// own set may hold, what the tree shows under it must be aggregated under it, and what it aggregates must
// stand on the same side of the ordered roots as itself.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

class QORZvrGeom3DAggregationRules : public QORZvrAggregationRulesAdaptor {
  QOR_CLASS(QORZvrGeom3DAggregationRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override;
  HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT IsAggregationValidWithRules(QORBaseUnknown_var child, QORListValQORUnicodeString* messages,
                                      CheckedRules rules) override;
  using QORZvrAggregationRulesAdaptor::CanAggregate;
  using QORZvrAggregationRulesAdaptor::CanMoveAndAggregate;

 private:
  /// What the tree shows under the element and its components do not aggregate: S_FALSE with messages.
  HRESULT CheckTree(const QORISpecObject_var& element, const QORListValQORBaseUnknown_var& components,
                    QORListValQORUnicodeString* messages);
  HRESULT CheckOrdering(const QORISpecObject_var& element, const QORListValQORBaseUnknown_var& components,
                        HRESULT answer, QORListValQORUnicodeString* messages, CheckedRules rules);
};
