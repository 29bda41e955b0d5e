// The aggregation rules of bodies and sets: validity, aggregation and move of a child under a tool.

#include "Kivaform/MF0STARTUP/QORZvrToolAggregationRules.h"

// Each of the three families is registered for itself: none is a kind of another.
QOR_REGISTER(QORZvrToolAggregationRules)
    .Kind(4)
    .Extends("MechanicalTool", "WFSTool", "HybridBody")
    .Answers<QORIZviAggregationRules>();

namespace {
constexpr unsigned char NoCheck = 0, Validity = 1, Aggregation = 0;
}  // namespace

HRESULT QORZvrToolAggregationRules::IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) {
  return ToolAggregation(child, NoCheck, Validity, messages);
}

HRESULT QORZvrToolAggregationRules::CanAggregate(const QORBaseUnknown_var& child, unsigned char check) {
  return ToolAggregation(child, check, Aggregation, nullptr);
}

HRESULT QORZvrToolAggregationRules::CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) {
  return CanMoveAndAggregateUnderTool(child, check);
}
