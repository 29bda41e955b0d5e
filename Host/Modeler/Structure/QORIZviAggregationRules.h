#pragma once
// The aggregation rules of a father: which children it may hold, and a trace of a refusal. An answer S_OK
// accepts, S_FALSE refuses, E_NOTIMPL has no rule for the question (the caller keeps its default) and
// E_FAIL tells of a broken input.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIZviAggregationRules : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAggregationRules);

 public:
  /// A selection of rules; callers pass 1.
  using CheckedRules = int;

  /// Whether the existing (or proposed) child is valid under this father; a null child stands for all the
  /// father's current components. `messages`, when given, receives one text per refusal.
  virtual HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) = 0;
  /// The list form of the next operation: the first answer that is not S_OK.
  virtual HRESULT CanAggregate(const QORListValQORBaseUnknown_var& children, unsigned char check) = 0;
  /// Whether the child may be aggregated here; `check` switches on the ordering checks.
  virtual HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) = 0;
  virtual HRESULT CanMoveAndAggregate(const QORListValQORBaseUnknown_var& children, unsigned char check) = 0;
  /// Whether the child may be moved from its current father to here.
  virtual HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) = 0;
  /// Asked of the child's own rules: does the child accept this father. `ok` is preset by the caller.
  virtual HRESULT CanBeAggregatedUnder(const QORBaseUnknown_var& father, unsigned char& ok,
                                       QORListValQORUnicodeString* messages) = 0;
  /// As IsAggregationValid, with a selection of rules.
  virtual HRESULT IsAggregationValidWithRules(QORBaseUnknown_var child, QORListValQORUnicodeString* messages,
                                              CheckedRules rules) = 0;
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
