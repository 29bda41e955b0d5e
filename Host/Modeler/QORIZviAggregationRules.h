#pragma once
// The aggregation rules of a father: which children it may hold, and a trace of a refusal.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIZviAggregationRules : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAggregationRules);

 public:
  /// Whether the existing (or proposed) child is valid under this father; a null child stands for all the
  /// father's current components. `messages`, when given, receives one text per refusal.
  virtual HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) = 0;
  /// Whether the child may be moved from its current father to here.
  virtual HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) = 0;
  /// S_OK when `child` may be aggregated here; otherwise a failure, with messages appended.
  virtual HRESULT IsAggregationValidWithRules(const QORISpecObject_var& child, QORListValQORUnicodeString& messages,
                                              int flag) = 0;
};
using QORIZviAggregationRules_var = QORHandle<QORIZviAggregationRules>;

class QORIZviAggregationRulesTraces : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAggregationRulesTraces);

 public:
  /// Traces why `child` was refused under `father`.
  virtual HRESULT TraceRefusal(const QORISpecObject_var& child, const QORISpecObject_var& father,
                               const QORListValQORUnicodeString& messages) = 0;
};
using QORIZviAggregationRulesTraces_var = QORHandle<QORIZviAggregationRulesTraces>;
