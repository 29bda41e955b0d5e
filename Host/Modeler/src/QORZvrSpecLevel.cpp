#include "Host/Modeler/QORZvrSpecLevel.h"

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"

HRESULT QORZvrSpecLevel::GetUuid(QORUuid& uuid) const {
  if (!feature_) return E_FAIL;
  const auto linkable = As<QORILinkableObject>(feature_);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!document) return E_FAIL;
  uuid = QORUuid::FromName(document->GetDocId() + "#" + std::to_string(feature_->GetUniqueIdentifier()));
  return S_OK;
}
