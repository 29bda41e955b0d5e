// The ordering and aggregation checks: the links a feature may have under the ordering rules, and the
// children each father may hold under its aggregation rules.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Kivaform/QORZvrChecks/QORZvrAggregationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

namespace {

void RememberPart(const QORBaseUnknown_var& object, QORIPrtPart_var& part) {
  if (!part) part = As<QORIPrtPart>(PartOf(object));
}

void AddFindings(const QORListValQORUnicodeString& texts, QORZvrCheckInvalidity::Level level,
                 const QORBaseUnknown_var& element, QORListValQORZvrCheckInvalidity& findings) {
  for (const QORUnicodeString& text : texts) findings.Append(QORZvrCheckInvalidity(level, text, element));
}

/// The fathers below the object, at every level, that have aggregation rules; without duplicates.
QORListValQORISpecObject_var FathersOf(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return {};
  QORListValQORISpecObject_var fathers = feature->ListComponentsTree("QORIZviAggregationRules");
  fathers.RemoveDuplicates();
  return fathers;
}

/// The common end of both checks: a level filter that keeps no finding makes "nothing found", unless a
/// service failed, which no filter hides.
void FilterFindings(QORZvrCheckInvalidity::Level level, QORListValQORZvrCheckInvalidity& findings, HRESULT& result) {
  if (level != 0 && QORZvrCheckFilterInvalidities(level, findings) == 0) QORZvrCheckCombineResult(result, S_OK);
}

/// The rules of the father on each shown child; a refusal or a warning makes the result 1, unless a failure
/// was seen before.
void CheckChildren(const QORISpecObject_var& father, QORListValQORZvrCheckInvalidity& findings, HRESULT& result) {
  const auto rules = As<QORIZviAggregationRules>(father);
  if (!rules) return;
  for (const QORISpecObject_var& child : father->ListComponents("QORBaseUnknown")) {
    const QORBaseUnknown_var element = As<QORBaseUnknown>(child);
    if (!IsShown(element)) continue;
    QORListValQORUnicodeString texts;
    const HRESULT answer = rules->IsAggregationValid(element, &texts);
    if (answer == E_FAIL) {
      result = E_FAIL;
      return;
    }
    if (answer == 1) {
      AddFindings(texts, 2, element, findings);
      QORZvrCheckCombineResult(result, 1);
    } else if (!texts.IsEmpty()) {
      AddFindings(texts, 0x100, element, findings);
      QORZvrCheckCombineResult(result, 1);
    }
  }
}

}  // namespace

HRESULT QORZvrOrderingCheck::Run() {
  QORIPrtPart_var part;
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& object : objects_) {
    RememberPart(object, part);
    QORListValQORUnicodeString texts;
    const HRESULT answer = QORZvrOrderingServices::CheckValidity(object, 0, &texts);
    if (answer == E_FAIL) {
      result = E_FAIL;
      break;
    }
    if (answer == 1) {
      AddFindings(texts, 2, QORBaseUnknown_var(), findings_);
      result = 1;
    }
  }
  FilterFindings(level_, findings_, result);
  findings_.RemoveDuplicates();
  if (part) SaveIfRequested(part, result);
  return result;
}

HRESULT QORZvrAggregationCheck::Run() {
  QORIPrtPart_var part;
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& object : objects_) {
    RememberPart(object, part);
    for (const QORISpecObject_var& father : FathersOf(object))
      if (IsShown(As<QORBaseUnknown>(father))) CheckChildren(father, findings_, result);
  }
  FilterFindings(level_, findings_, result);
  if (part) SaveIfRequested(part, result);
  return result;
}
