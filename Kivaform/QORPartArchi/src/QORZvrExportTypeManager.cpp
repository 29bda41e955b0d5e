// The base of the library's export types: the source document found or opened, handed to the derived type's
// export, and unloaded afterwards when the export opened it.

#include "Kivaform/QORPartArchi/QORZvrExportTypeManager.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIUnload.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"

QOR_REGISTER(QORZvrExportTypeManager).Answers<QORIExportTypeManager>();

namespace {

/// Keeps the host's open bracket open for as long as it lives.
class OpenBracket {
 public:
  OpenBracket() { QORDocumentServices::StartOpenBracket(); }
  ~OpenBracket() { QORDocumentServices::EndOpenBracket(); }
  OpenBracket(const OpenBracket&) = delete;
  OpenBracket& operator=(const OpenBracket&) = delete;
};

}  // namespace

HRESULT QORZvrExportTypeManager::ExportData(QORUnicodeString source, QORUnicodeString target) {
  if (QORDocument_var document = QORDocumentServices::FindDocumentByPath(source))
    return ExportDocument(document.Get(), target);
  const OpenBracket bracket;
  QORDocument_var document;
  OpenSource(source, document);
  if (!document) return E_FAIL;
  return UnloadAfterExport(document, ExportDocument(document.Get(), target));
}

HRESULT QORZvrExportTypeManager::OpenSource(const QORUnicodeString& source, QORDocument_var& document) {
  // The file says what it holds: a shape opens as a shape, anything else must be a part.
  if (FAILED(QORZvrStreamManager::OpenPart(source, document, nullptr, 0)) || !document) return E_FAIL;
  if (document->IsAKindOf("QORShape") || document->IsAKindOf("QORPart")) return S_OK;
  QORZvrStreamManager::ClosePart(document);
  document = nullptr;
  return E_FAIL;
}

HRESULT QORZvrExportTypeManager::UnloadAfterExport(const QORDocument_var& document, HRESULT exported) {
  const auto unload = As<QORIUnload>(document);
  if (!QORMfVisuModes::IsNewVisuMode() || !unload) return exported;
  const HRESULT unloaded = unload->Unload();
  return FAILED(exported) ? exported : unloaded;
}

HRESULT QORZvrExportTypeManager::ExportDocument(QORDocument*, QORUnicodeString) { return E_FAIL; }
