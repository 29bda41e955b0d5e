// The current layer of a document.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIIniDocumentLayersDefinition.h"

QOR_REGISTER(QORDocumentLayersExt).Kind(2).Extends("QORDocument").Answers<QORIIniDocumentLayersDefinition>();

HRESULT QORDocumentLayersExt::GetCurrentLayer(int& layer) {
  layer = current_;
  return S_OK;
}

HRESULT QORDocumentLayersExt::SetCurrentLayer(int layer) {
  current_ = layer;
  return S_OK;
}
