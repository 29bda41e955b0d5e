#pragma once
// Exports a part or shape document to a file of its tessellated representation.
//
// An extension of the late types "QORPart_plq" and "QORShape_plq".

#include "Kivaform/QORPartArchi/QORZvrExportTypeManager.h"

class QORMfPrtExportToPlq : public QORZvrExportTypeManager {
  QOR_CLASS(QORMfPrtExportToPlq);

 public:
  /// The document writes its own representation; E_FAIL for a document that has none.
  HRESULT ExportDocument(QORDocument* document, QORUnicodeString target) override;
};
