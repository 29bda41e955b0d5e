// The managers of export types, and the unloading of documents.

#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIExportTypeManager.h"
#include "Host/Documents/QORIUnload.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"

QORIExportTypeManager_var QORFindExportTypeManager(const char* documentType, const char* format) {
  if (!documentType || !format) return {};
  const std::string lateType = std::string(documentType) + "_" + format;
  if (!QORLateType::Find(lateType.c_str())) return {};
  return As<QORIExportTypeManager>(QORMake<QORObject>(lateType.c_str()));
}

/// A document unloads by closing.
class QORDocumentUnload : public QORIUnload {
  QOR_CLASS(QORDocumentUnload);

 public:
  HRESULT Unload() override {
    QORDocument_var document(dynamic_cast<QORDocument*>(Identity()));
    if (!document || !document->IsOpen()) return E_FAIL;
    QORDocumentServices::Close(document);
    return S_OK;
  }
};
QOR_REGISTER(QORDocumentUnload).Kind(2).Extends("QORDocument").Answers<QORIUnload>();
