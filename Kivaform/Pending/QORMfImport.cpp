// Parts of the associative import that are not written yet.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

// Product contexts need context inputs and connectors of the host's products, which it does not have yet: no
// contextual input is made.
QORISpecObject_var QORMfImportFactory::CreateContextualInput(const QORPathElement*, const QORPathElement*,
                                                             const QORBaseUnknown_var&) {
  return {};
}

// Product contexts are not written yet: no element is valid in one, and no source has a context path.
int QORMfContextServices::IsValidElemForCtx(const QORPathElement*, const QORPathElement*, int&, QORUnicodeString&) {
  return 0;
}
QORPathElement_var QORMfContextServices::ComputeContextPath(const QORIContainer_var&, const QORPathElement*,
                                                            const QORPathElement*, int, int&, QORPathElement_var&,
                                                            QORUnicodeString&) {
  return {};
}
