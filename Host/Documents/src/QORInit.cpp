// The start of documents and containers, and the end of a container's creation.

#include "Host/Documents/QORInit.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

QORBaseUnknown_var FirstContainerAnswering(QORDocument* document, const char* interfaceName) {
  if (!document || !interfaceName) return {};
  for (const QORContainer_var& container : document->Containers())
    if (QORBaseUnknown_var answer = QORQueryAnswerer(container.Get(), interfaceName)) return answer;
  return {};
}

}  // namespace

/// A document is ready once made or opened; its root container is the first that answers what is asked.
class QORDocumentInit : public QORInit {
  QOR_CLASS(QORDocumentInit);

 public:
  void Init(int) override {}
  QORBaseUnknown_var GetRootContainer(const char* interfaceName) override {
    return FirstContainerAnswering(dynamic_cast<QORDocument*>(Identity()), interfaceName);
  }
};
QOR_REGISTER(QORDocumentInit).Kind(2).Extends("QORDocument").Answers<QORInit>();

/// A container is ready once made; starting it again frees what it held.
class QORContainerInit : public QORInit {
  QOR_CLASS(QORContainerInit);

 public:
  void Init(int destroyExistingData) override {
    auto* container = dynamic_cast<QORContainer*>(Identity());
    if (!container || !destroyExistingData) return;
    container->Close();
    container->SetLoadState(2);
  }
  QORBaseUnknown_var GetRootContainer(const char* interfaceName) override {
    if (QORBaseUnknown_var self = QORQueryAnswerer(Identity(), interfaceName)) return self;
    auto* container = dynamic_cast<QORContainer*>(Identity());
    const QORHandle<QORDocument> document = container ? container->GetDocument() : QORHandle<QORDocument>();
    return FirstContainerAnswering(document.Get(), interfaceName);
  }
};
QOR_REGISTER(QORContainerInit).Kind(2).Extends("QORContainer").Answers<QORInit>();

HRESULT QOROmbPerformAfterContainerCreation(QORBaseUnknown* container) {
  if (!container) return E_POINTER;
  auto* made = dynamic_cast<QORContainer*>(container->GetImpl(0));
  QORContainer* owner = made ? made->Owner() : nullptr;
  if (!owner) return E_FAIL;
  GetDefaultCallbackManager(owner)->DispatchCallbacks(kEvtContainerCreated, owner, made);
  return S_OK;
}
