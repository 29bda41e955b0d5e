#pragma once
// The aggregation rules of a mechanical set ("MechanicalSet"): it holds mechanical elements and other
// mechanical sets, and nothing else.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

class QORZvrMechanicalSetAggregationRules : public QORZvrAggregationRulesAdaptor {
  QOR_CLASS(QORZvrMechanicalSetAggregationRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override;
  HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  using QORZvrAggregationRulesAdaptor::CanAggregate;
  using QORZvrAggregationRulesAdaptor::CanMoveAndAggregate;
};
