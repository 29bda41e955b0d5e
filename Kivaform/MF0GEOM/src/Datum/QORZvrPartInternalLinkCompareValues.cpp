#include "Kivaform/MF0GEOM/QORZvrPartInternalLinkCompareValues.h"

#include "Kivaform/MF0GEOM/QORZvrInternalImportCheck.h"

QOR_REGISTER(QORZvrPartInternalLinkCompareValues)
    .Kind(3)
    .Extends("QORPart")
    .Answers<QORIDocumentInternalLinkCompareValues>();

HRESULT QORZvrPartInternalLinkCompareValues::CompareInternalLinkValues(QORListValQORUnicodeString& names) {
  QORDocument* document = dynamic_cast<QORDocument*>(Identity());
  return QORZvrInternalImportCheck::CheckDocumentForWrongInternalMechanicalImport(document, names);
}
