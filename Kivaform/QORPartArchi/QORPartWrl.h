#pragma once
// Exports the representation of a part or shape document to a VRML file.
//
// An extension of the late types "QORPart_wrl" and "QORShape_wrl".

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORPartArchi/QORZvrExportTypeManager.h"

class QORPartWrl : public QORZvrExportTypeManager {
  QOR_CLASS(QORPartWrl);

 public:
  /// E_FAIL also when the part shows no representation; the target file is made in every case.
  HRESULT ExportDocument(QORDocument* document, QORUnicodeString target) override;

 private:
  static HRESULT WriteRepresentation(const QORISpecObject_var& part, const QORUnicodeString& target);
};
