// Parts of the associative import that are not written yet.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

// Product contexts need context inputs and connectors of the host's products, which it does not have yet: no
// contextual input is made.
QORISpecObject_var QORMfImportFactory::CreateContextualInput(const QORPathElement*, const QORPathElement*,
                                                             const QORBaseUnknown_var&) {
  return {};
}
