// Spec labels: the features that keep a selector in the document, and the selector each gives back.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

QORReportSelect_var QORMfBRepResolve::GetSelector(const QORISpecObject_var& specLabel) {
  if (!specLabel)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__,
                                          QORUnicodeString(L"SpecGNExtendedLabel"));
  QORReportSelect_var selector = QORReportSelect::GetSelect(specLabel);
  if (!selector)
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, __LINE__,
                                      QORUnicodeString(L"selector not found"));
  return selector;
}

QORISpecObject_var QORMfBRepResolve::GetSpecLabel(QORReportSelect* selector, const QORIContainer_var& container) {
  if (!selector)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"Selector"));
  if (!container)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"container"));
  return selector->CreateSpecObject(container);
}
