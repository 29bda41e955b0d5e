// The UUID of a document's container, made from the document's identifier and the container's name so that it survives
// a save and an open.

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORIUuid.h"

namespace {

/// Every container of a document is known by a UUID made from its document's identifier and its name, so
/// that it is the same after a save and an open.
class QORContainerUuid : public QORIUuid {
  QOR_CLASS(QORContainerUuid);

 public:
  HRESULT GetUuid(QORUuid& uuid) override {
    auto* container = dynamic_cast<QORContainer*>(Identity());
    QORDocument* document = container ? container->Document() : nullptr;
    if (!document) return E_FAIL;
    uuid = QORUuid::FromName(document->GetDocId() + "/" + container->GetContainerName().Str());
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(QORContainerUuid).Kind(2).Extends("QORContainer").Answers<QORIUuid>();
