#include "Kivaform/QORPartArchi/QORZvrExportTypeManager.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIUnload.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"

QOR_REGISTER(QORZvrExportTypeManager).Answers<QORIExportTypeManager>();

HRESULT QORZvrExportTypeManager::ExportData(QORUnicodeString source, QORUnicodeString target) {
  QORDocument_var document = QORDocumentServices::FindDocumentByPath(source);
  const bool openedHere = !document;
  if (openedHere) QORZvrStreamManager::OpenPart(source, document, "QORPart", 0);
  if (!document) return E_FAIL;
  const HRESULT exported = ExportDocument(document.Get(), target);
  return openedHere ? UnloadAfterExport(document, exported) : exported;
}

HRESULT QORZvrExportTypeManager::UnloadAfterExport(const QORDocument_var& document, HRESULT exported) {
  const auto unload = As<QORIUnload>(document);
  if (!QORMfVisuModes::IsNewVisuMode() || !unload) return exported;
  const HRESULT unloaded = unload->Unload();
  return FAILED(exported) ? exported : unloaded;
}

HRESULT QORZvrExportTypeManager::ExportDocument(QORDocument*, QORUnicodeString) { return E_FAIL; }
