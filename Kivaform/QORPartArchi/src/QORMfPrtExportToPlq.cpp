// The export of a part or shape document to a file of its tessellated representation.

#include "Kivaform/QORPartArchi/QORMfPrtExportToPlq.h"

#include "Host/Visualization/QORIPLQVisuAccess.h"

QOR_REGISTER(QORMfPrtExportToPlq)
    .Kind(4)
    .Base("QORZvrExportTypeManager")
    .Extends("QORPart_plq", "QORShape_plq")
    .Answers<QORIExportTypeManager>();

HRESULT QORMfPrtExportToPlq::ExportDocument(QORDocument* document, QORUnicodeString target) {
  if (!document) return E_FAIL;
  const auto access = As<QORIPLQVisuAccess>(QORBaseUnknown_var(document));
  return access ? access->SaveToFile(target) : E_FAIL;
}
