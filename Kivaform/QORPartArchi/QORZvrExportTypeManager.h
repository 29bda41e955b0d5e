#pragma once
// The base of the library's export types: it finds or opens the source document and hands it to the export
// of the derived type, which overrides ExportDocument only. A source that is not open yet is opened inside
// the host's open bracket, which closes once the export is done.

#include "Host/Documents/QORIExportTypeManager.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrExportTypeManager : public QORIExportTypeManager {
  QOR_CLASS(QORZvrExportTypeManager);

 public:
  HRESULT ExportData(QORUnicodeString source, QORUnicodeString target) override;
  /// No export of its own: E_FAIL.
  HRESULT ExportDocument(QORDocument* document, QORUnicodeString target) override;

 private:
  /// Opens the source as the part or shape document the file holds; E_FAIL, nothing left open, for another.
  static HRESULT OpenSource(const QORUnicodeString& source, QORDocument_var& document);
  /// A document opened only for the export leaves the session again when documents are unloaded once shown.
  static HRESULT UnloadAfterExport(const QORDocument_var& document, HRESULT exported);
};
