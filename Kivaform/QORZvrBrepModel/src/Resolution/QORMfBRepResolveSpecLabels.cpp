// Spec labels: the features that keep a selector in the document, and the selector each gives back.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

QORReportSelect_var QORMfBRepResolve::GetSelector(const QORISpecObject_var& specLabel) {
  if (!specLabel) QORMfRaiseNull(L"SpecGNExtendedLabel");
  QORReportSelect_var selector = QORReportSelect::GetSelect(specLabel);
  if (!selector) QORMfRaiseInternal(L"selector not found");
  return selector;
}

QORISpecObject_var QORMfBRepResolve::GetSpecLabel(QORReportSelect* selector, const QORIContainer_var& container) {
  if (!selector) QORMfRaiseNull(L"Selector");
  if (!container) QORMfRaiseNull(L"container");
  return selector->CreateSpecObject(container);
}

QORISpecObject_var QORMfBRepResolve::GetSpecLabel(const QORISpecObject_var& specLabel) {
  const QORReportSelect_var selector = GetSelector(specLabel);
  const QORIContainer_var container = specLabel->GetFeatContainer();
  return container ? GetSpecLabel(selector.Get(), container) : QORISpecObject_var();
}
