#pragma once
// The aggregation rules of every body and set of a part: bodies ("MechanicalTool"), geometrical sets
// ("WFSTool") and hybrid bodies ("HybridBody"). They decide which features a body or set may hold.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

class QORZvrToolAggregationRules : public QORZvrAggregationRulesAdaptor {
  QOR_CLASS(QORZvrToolAggregationRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override;
  HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  using QORZvrAggregationRulesAdaptor::CanAggregate;
  using QORZvrAggregationRulesAdaptor::CanMoveAndAggregate;
};
