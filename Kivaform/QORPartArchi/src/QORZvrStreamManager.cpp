// Batch operations on part documents for the library's own callers: new, open, save, name and close, each
// answering a status.

#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Runtime/QORError.h"

HRESULT QORZvrStreamManager::NewPart(QORDocument_var& document) {
  document = {};
  QORDocumentServices::New("QORPart", document);
  return document ? S_OK : E_FAIL;
}

HRESULT QORZvrStreamManager::OpenPart(const QORUnicodeString& path, QORDocument_var& document, const char* type,
                                      int reuse) {
  document = {};
  return QORDocumentServices::OpenDocument(path, type, reuse, document);
}

HRESULT QORZvrStreamManager::OpenPart(const std::string& identifier, QORDocument_var& document) {
  document = {};
  if (identifier.empty()) return E_FAIL;
  document = QORDocumentServices::FindDocument(identifier);
  return document ? S_OK : E_FAIL;
}

HRESULT QORZvrStreamManager::OpenPart(const QORUnicodeString& path, QORDocument_var& document, int reuse) {
  return OpenPart(path, document, nullptr, reuse);
}

HRESULT QORZvrStreamManager::SavePartAs(const QORDocument_var& document, const QORUnicodeString& path) {
  if (!document) return E_FAIL;
  try {
    QORDocumentServices::SaveAs(document, path);
  } catch (const QORThrown&) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrStreamManager::SavePartAsNew(const QORDocument_var& document, const QORUnicodeString& path) {
  if (!document) return E_FAIL;
  try {
    QORDocumentServices::SaveAsNew(document, path);
  } catch (const QORThrown&) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrStreamManager::SetDocumentToSave(const QORDocument_var& document, const QORDocument_var& toSave) {
  if (!document) return E_FAIL;
  document->SetDocumentToSave(toSave.Get());
  return S_OK;
}

HRESULT QORZvrStreamManager::SetName(const QORDocument_var& document, const QORUnicodeString& name) {
  if (!document) return E_FAIL;
  // The document keeps the narrow form of the name.
  document->SetStorageName(QORUnicodeString(std::string_view(name.ConvertToChar())));
  return S_OK;
}

HRESULT QORZvrStreamManager::GetName(const QORDocument_var& document, QORUnicodeString& name) {
  if (!document) return E_FAIL;
  name = document->StorageName();
  return S_OK;
}

HRESULT QORZvrStreamManager::ClosePart(const QORDocument_var& document) {
  const auto lifeCycle = document ? As<LifeCycleObject>(document) : LifeCycleObject_var();
  if (!lifeCycle) return E_FAIL;
  lifeCycle->remove(0);
  return S_OK;
}
