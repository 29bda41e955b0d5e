// A part document's answer to the host's check of links inside one document: its internal imports found
// different from their sources.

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
