#pragma once
// The base of the library's export types: it finds or opens the source document and hands it to the export
// of the derived type, which overrides ExportDocument only.

#include "Host/Documents/QORIExportTypeManager.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrExportTypeManager : public QORIExportTypeManager {
  QOR_CLASS(QORZvrExportTypeManager);

 public:
  HRESULT ExportData(QORUnicodeString source, QORUnicodeString target) override;
  /// No export of its own: E_FAIL.
  HRESULT ExportDocument(QORDocument* document, QORUnicodeString target) override;

 private:
  /// A document opened only for the export leaves the session again when documents are unloaded once shown.
  static HRESULT UnloadAfterExport(const QORDocument_var& document, HRESULT exported);
};
