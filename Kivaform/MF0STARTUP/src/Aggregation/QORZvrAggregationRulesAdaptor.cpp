// The common road of the aggregation rules: the switch that disables them, the checks before aggregating
// or moving a child, the messages of a refusal and the delegation to an application.

#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

#include <string>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMsgCatalog.h"

namespace {

/// The object's alias followed by its feature number, as "Body.2(#12)"; empty without alias.
QORUnicodeString Named(const QORBaseUnknown_var& object) {
  const auto alias = As<QORIAlias>(object);
  if (!alias) return {};
  return alias->GetAlias() + QORUnicodeString(L"(#") +
         QORUnicodeString(std::to_wstring(QORZvlGNServices::GetDiezele(object))) + QORUnicodeString(L")");
}

}  // namespace

bool QORZvrAggregationRulesAdaptor::RulesDisabled() {
  // The static is filled on the first call and kept for the life of the process, so setting the
  // variable later changes nothing. Only its presence is tested: a value such as "0" disables the
  // rules just as "1" does.
  static const bool disabled = QORGetEnv("QORZvrAggregationRulesDisable") != nullptr;
  return disabled;
}

// This default and the three below are failures, not refusals: a class that supports a question
// has to supply its own answer.
HRESULT QORZvrAggregationRulesAdaptor::IsAggregationValid(QORBaseUnknown_var, QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}

HRESULT QORZvrAggregationRulesAdaptor::CanAggregate(const QORBaseUnknown_var&, unsigned char) { return E_NOTIMPL; }

HRESULT QORZvrAggregationRulesAdaptor::CanMoveAndAggregate(const QORBaseUnknown_var&, unsigned char) {
  return E_NOTIMPL;
}

HRESULT QORZvrAggregationRulesAdaptor::CanBeAggregatedUnder(const QORBaseUnknown_var&, unsigned char&,
                                                            QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}

HRESULT QORZvrAggregationRulesAdaptor::CanAggregate(const QORListValQORBaseUnknown_var& children, unsigned char check) {
  // The comparison is with S_OK and not SUCCEEDED, because S_FALSE is a success code that means
  // refusal here. The first child with another answer ends the loop and its code is returned; an
  // empty list gives S_OK.
  for (const auto& child : children)
    if (const HRESULT answer = CanAggregate(child, check); answer != S_OK) return answer;
  return S_OK;
}

HRESULT QORZvrAggregationRulesAdaptor::CanMoveAndAggregate(const QORListValQORBaseUnknown_var& children,
                                                           unsigned char check) {
  for (const auto& child : children)
    if (const HRESULT answer = CanMoveAndAggregate(child, check); answer != S_OK) return answer;
  return S_OK;
}

HRESULT QORZvrAggregationRulesAdaptor::IsAggregationValidWithRules(QORBaseUnknown_var child,
                                                                   QORListValQORUnicodeString* messages, CheckedRules) {
  // The rule selector is dropped here, so it has an effect only in a class that handles it itself.
  return IsAggregationValid(child, messages);
}

void QORZvrAggregationRulesAdaptor::AddMessage(const char* key, const QORBaseUnknown_var& first,
                                               const QORBaseUnknown_var& second, QORListValQORUnicodeString& messages) {
  // The order is fixed: the examined object fills the first parameter of the catalogue text, its
  // father or a related element the second.
  const QORUnicodeString parameters[2] = {Named(first), Named(second)};
  messages.Append(QORMsgCatalog::BuildMessage(MessageCatalog, key, parameters, 2, QORUnicodeString()));
}

HRESULT QORZvrAggregationRulesAdaptor::IsThereADelegationToAppli(const QORBaseUnknown_var& child,
                                                                 const QORBaseUnknown_var& father, unsigned char& ok,
                                                                 QORListValQORUnicodeString* messages) {
  // E_FAIL means "no answer" rather than "refused", and the caller then falls back on its own
  // verdict.
  if (!child || !father) return E_FAIL;
  const auto rules = As<QORIZviAggregationRules>(child);
  if (!rules) return E_FAIL;
  // The texts are gathered in a local list so that they reach the caller's list only after a
  // refusal.
  QORListValQORUnicodeString theirs;
  if (FAILED(rules->CanBeAggregatedUnder(father, ok, &theirs))) return E_FAIL;
  // The decision is in the flag; the HRESULT only tells whether the question was answered.
  if (ok) return S_OK;
  if (messages)
    for (const auto& message : theirs) messages->Append(message);
  return S_FALSE;
}
