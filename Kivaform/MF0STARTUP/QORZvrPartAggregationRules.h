#pragma once
// The aggregation rules of the part ("MechanicalPart"): it holds bodies, hybrid bodies, public geometrical
// sets and mechanical sets, with the reference planes, axis systems, constraints and a few other kinds.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

class QORZvrPartAggregationRules : public QORZvrAggregationRulesAdaptor {
  QOR_CLASS(QORZvrPartAggregationRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override;
  HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  using QORZvrAggregationRulesAdaptor::CanAggregate;
  using QORZvrAggregationRulesAdaptor::CanMoveAndAggregate;
};
