// The associative import is not written yet: it makes no result.

#include "Kivaform/QORMfImport/QORMfImportServices.h"

int QORMfImportServices::CreateResult(const QORISpecObject_var&, QORListValQORBaseUnknown_var&,
                                      const QORMathTransformation&, QORMfImportOptions, QORSoftwareConfiguration*) {
  return 0;
}
