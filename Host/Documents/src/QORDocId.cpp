// The identifier of a document, made from its identifier and storage name.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIDocId.h"

QOR_REGISTER(QORDocId).Answers<QORIDocId>();

QORIDocId_var QORDocId::Of(const QORDocument* document) {
  if (!document) return {};
  return QORIDocId_var(QORMake<QORDocId>(document->GetDocId(), document->StorageName()).Get());
}
